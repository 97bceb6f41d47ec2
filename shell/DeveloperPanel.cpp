/*
 * Builds a hidden developer window, with a vertical list of scenes and a "Close" button, and puts
 * a "DEV" button on the main menu to toggle it. Each button comes from one helper, which the scene
 * list also receives as the maker of its options. The window starts inactive, and its list is
 * filled at every opening, not while it is built.
 */
#include "shell/DeveloperPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UI.h"
#include "shell/UIManager.h"
#include "shell/UISceneList.h"

namespace shell {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// Returns the Button so that callers can add a click handler or take its game object. The
// caption's depth of 3 keeps the text above the row sprite at depth 2.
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
  // The button needs the main menu panel and the window needs the UI root, so if either is missing
  // nothing is created at all.
  if (!ctx.uiRoot || !ctx.ui || !ctx.ui->mainMenuPanel) return;
  GameObject* root = GameObject::Create("DeveloperTools", ctx.uiRoot);
  auto* layer = root->AddComponent<engine::ui::Panel>(450);
  layer->setSize({engine::ui::UI::kDesignWidth, engine::ui::UI::kDesignHeight});

  GameObject* panel = GameObject::Create("Panel", root);
  auto* back = panel->AddComponent<engine::ui::Sprite>("popup_card", Vec2{460, 560});
  back->setColor(Color{0.1f, 0.1f, 0.14f, 0.95f});
  panel->AddComponent<engine::ui::Collider>();  // swallows taps between the buttons

  GameObject* scenes = GameObject::Create("Scenes", panel);
  scenes->setLocalPosition({0, 170});
  auto* grid = scenes->AddComponent<engine::ui::Grid>();
  grid->arrangement = engine::ui::Grid::Arrangement::Vertical;
  grid->cellHeight = 90;
  grid->hideInactive = true;
  auto* list = scenes->AddComponent<UISceneList>();
  list->makeOption = [](GameObject* parent, const std::string& name) {
    return &ToolButton(parent, name, name, {380, 76})->gameObject();
  };
  ToolButton(panel, "Close", "Close", {380, 76}, {0, -200})->onClick.Add([panel] { panel->SetActive(false); });
  panel->SetActive(false);

  // On the main menu's top-left corner, under the magic counter.
  auto* open = ToolButton(ctx.ui->mainMenuPanel, "DeveloperButton", "DEV", {80, 46}, {-310, 515});
  // The new state is worked out from activeSelf before SetActive changes it; a tap that hides the
  // window leaves the list as it was.
  open->onClick.Add([panel, list] {
    const bool show = !panel->activeSelf();
    panel->SetActive(show);
    if (show) list->FillList();
  });
}

}  // namespace shell
