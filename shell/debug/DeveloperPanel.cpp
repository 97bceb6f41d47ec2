/*
 * Builds the developer tools once, in code, under the scene's UI root, and leaves the panel hidden
 * behind a button on the main menu. Each tool is a ToolButton whose handler calls the hub or a
 * component added here. The handlers hold plain pointers to these objects, so the objects must
 * live as long as the buttons do. The scene list alone is filled later, each time the panel opens.
 */
#include "shell/debug/DeveloperPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UI.h"
#include "core/GameManager.h"
#include "shell/UIAndroidIntentController.h"
#include "shell/UIManager.h"
#include "shell/UISceneList.h"
#include "shell/debug/ClearKeyStore.h"
#include "shell/debug/RestartScene.h"

namespace shell {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// Makes a tinted sprite with a collider, a button and a caption child one depth above it. `at` is
// relative to the parent; the scene options leave it at zero because the grid places them.
engine::ui::Button* ToolButton(GameObject* parent, const std::string& name, const std::string& caption, Vec2 size,
                               Vec2 at = {}) {
  GameObject* o = GameObject::Create(name, parent);
  o->setLocalPosition(at);
  auto* s = o->AddComponent<engine::ui::Sprite>("button_row", size);
  s->setColor(Color{0.25f, 0.27f, 0.35f, 1});
  s->setDepth(2);
  o->AddComponent<engine::ui::Collider>();
  auto* b = o->AddComponent<engine::ui::Button>();
  GameObject* text = GameObject::Create("Caption", o);
  auto* l = text->AddComponent<engine::ui::Label>(caption, 28);
  l->setDepth(3);
  l->setOverflow(engine::ui::Label::Overflow::ResizeFreely);
  return b;
}

}  // namespace

void BuildDeveloperPanel(GameSceneContext& ctx) {
  // Without a UI root or main menu there is nowhere to put the tools, so nothing is built. A
  // missing hub is tolerated: the panel still appears and the hub's buttons do nothing.
  if (!ctx.uiRoot || !ctx.ui || !ctx.ui->mainMenuPanel) return;
  GameObject* root = GameObject::Create("DeveloperTools", ctx.uiRoot);
  auto* layer = root->AddComponent<engine::ui::Panel>(450);
  layer->setSize({engine::ui::UI::kDesignWidth, engine::ui::UI::kDesignHeight});

  GameObject* panel = GameObject::Create("Panel", root);
  auto* back = panel->AddComponent<engine::ui::Sprite>("popup_card", Vec2{620, 1120});
  back->setColor(Color{0.1f, 0.1f, 0.14f, 0.95f});
  panel->AddComponent<engine::ui::Collider>();  // swallows taps between the buttons

  GameObject* scenes = GameObject::Create("Scenes", panel);
  scenes->setLocalPosition({0, 470});
  auto* grid = scenes->AddComponent<engine::ui::Grid>();
  grid->arrangement = engine::ui::Grid::Arrangement::Vertical;
  grid->cellHeight = 90;
  // FillList switches old options off but they exist until the frame ends; skipping inactive
  // children keeps them from taking up cells beside the new ones.
  grid->hideInactive = true;
  auto* list = scenes->AddComponent<UISceneList>();
  // Must be set before the first FillList, which otherwise logs an error and leaves the list
  // unfilled.
  list->makeOption = [](GameObject* parent, const std::string& name) {
    return &ToolButton(parent, name, name, {380, 76})->gameObject();
  };

  // The hub's own controls. The hub is the scene's, as the panel is: it outlives every press.
  core::GameManager* gm = ctx.gm;
  GameObject* tools = GameObject::Create("Tools", panel);
  tools->setLocalPosition({0, 230});
  ToolButton(tools, "ResetGame", "Reset game", {540, 76}, {0, 0})->onClick.Add([gm] {
    if (gm) gm->ResetGame();
  });
  // The level jump: a number typed in the field, then the button.
  GameObject* field = GameObject::Create("LevelField", tools);
  field->setLocalPosition({-140, -95});
  field->AddComponent<engine::ui::Sprite>("button_row", Vec2{260, 76})->setColor(Color{0.9f, 0.9f, 0.92f, 1});
  field->AddComponent<engine::ui::Collider>();
  GameObject* typed = GameObject::Create("Text", field);
  auto* typedLabel = typed->AddComponent<engine::ui::Label>("", 30);
  typedLabel->setColor(Color{0.1f, 0.1f, 0.14f, 1});
  typedLabel->setDepth(3);
  auto* input = field->AddComponent<engine::ui::InputField>();
  input->label = typedLabel;
  // Five characters limit a typed level to 99999.
  input->characterLimit = 5;
  // The hub gets the very label the field types into, which is why GoToLevel below is called
  // without a number.
  if (gm) gm->editorLevelLbl = typedLabel;
  ToolButton(tools, "GoToLevel", "Go to level", {260, 76}, {140, -95})->onClick.Add([gm] {
    if (gm) gm->GoToLevel();
  });
  auto* wipe = ToolButton(tools, "ClearKeyStore", "Clear key store", {540, 76}, {0, -190});
  // The component sits on the button's own object, so the pointer in the handler belongs to the
  // same object as the button. RestartScene below follows the same pattern.
  auto* clearKeyStore = wipe->gameObject().AddComponent<ClearKeyStore>();
  wipe->onClick.Add([clearKeyStore] { clearKeyStore->clear(); });
  auto* restart = ToolButton(tools, "RestartScene", "Restart scene", {540, 76}, {0, -285});
  auto* restartScene = restart->gameObject().AddComponent<RestartScene>();
  restart->onClick.Add([restartScene] { restartScene->Restart(); });
  // The store's pages for this game, by the settings' publisher.
  GameObject* store = GameObject::Create("StorePages", tools);
  // Fifth row of the tools, which are 95 apart. The three buttons, 175 wide and 182 apart, span
  // 539, about the width of the 540 buttons above.
  store->setLocalPosition({0, -380});
  auto* pages = store->AddComponent<UIAndroidIntentController>();
  ToolButton(store, "ProductPage", "Store", {175, 76}, {-182, 0})->onClick.Add([pages] { pages->OpenCafebazaarPage(); });
  ToolButton(store, "DeveloperPage", "Makers", {175, 76}, {0, 0})->onClick.Add([pages] { pages->OpenDeveloperPage(); });
  ToolButton(store, "VotePage", "Rate", {175, 76}, {182, 0})->onClick.Add([pages] { pages->OpenCafebazaarSurveyPage(); });

  ToolButton(panel, "Close", "Close", {380, 76}, {0, -480})->onClick.Add([panel] { panel->SetActive(false); });
  // Hidden only after everything is built. The layer above it stays active, and the opening button
  // hangs under the main menu, so hiding the panel does not hide that button.
  panel->SetActive(false);

  // On the main menu's top-left corner, under the magic counter.
  auto* open = ToolButton(ctx.ui->mainMenuPanel, "DeveloperButton", "DEV", {80, 46}, {-310, 515});
  open->onClick.Add([panel, list] {
    // The button toggles: a press while the panel is open closes it and leaves the list alone. On
    // opening, the panel is activated first, so the options are built and placed under an active
    // panel.
    const bool show = !panel->activeSelf();
    panel->SetActive(show);
    if (show) list->FillList();
  });
}

}  // namespace shell
