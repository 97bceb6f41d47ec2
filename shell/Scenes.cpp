/*
 * Builds the loader scene and the game scene in code, object by object, from small helpers that
 * return the object or component just made. BuildGameScene makes the managers first, then the
 * UIManager with headers and main menu, the level screen, the season map, the popups, the message
 * box and the overlays. Each step stores its pieces in fields of ui, gm or the popup table, and
 * later steps and tap handlers read them from there, so the order of the calls matters.
 * SceneServices owns the plain objects that components hold by raw pointer. RegisterScenes hands
 * both builders to the scene manager.
 */
#include "shell/GameplayHintLinks.h"
#include "shell/Scenes.h"

#include <memory>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/PlayHintSound.h"
#include "core/PlayWinSound.h"
#include "core/SaveLoadManager.h"
#include "core/TimeManager.h"
#include "core/TweenAudioVolume.h"
#include "engine/audio/AudioBackendFactory.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/ClipCatalogue.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UI.h"
#include "puzzle/Dictionary.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/ObjectiveController.h"
#include "puzzle/PuzzleLevelStates.h"
#include "puzzle/SeasonData.h"
#include "puzzle/StoryManager.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/Board.h"
#include "puzzle/WordPuzzleManager.h"
#include "services/AndroidServices.h"
#include "services/NuvekServices.h"
#include "services/TestManager.h"
#include "shell/BlackBG.h"
#include "shell/Console.h"
#include "shell/GameManagerHub.h"
#include "shell/GameSceneParts.h"
#include "shell/InitialScripts.h"
#include "shell/PopupManager.h"
#include "shell/SceneExtensions.h"
#include "shell/ScrollMenu.h"
#include "shell/ServicesTimerBridge.h"
#include "shell/ShellGameplayHost.h"
#include "shell/ShellTexts.h"
#include "shell/Startup.h"
#include "shell/UIManager.h"
#include "shell/UIPopup.h"
#include "shell/UISetting.h"

namespace shell {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

namespace {

// ---- small builders ----

GameObject* Node(GameObject* parent, const std::string& name, Vec2 at = {}) {
  GameObject* o = GameObject::Create(name, parent);
  // Local to the parent, so a caption at {0, -77} keeps its place under a button wherever the
  // button is moved.
  o->setLocalPosition(at);
  return o;
}

Sprite* AddSprite(GameObject* o, const std::string& sprite, Vec2 size, Color color = Color::White(), int depth = 0) {
  auto* s = o->AddComponent<Sprite>(sprite, size);
  s->setColor(color);
  s->setDepth(depth);
  return s;
}

Label* AddLabel(GameObject* parent, const std::string& name, const std::string& text, int fontSize, Vec2 at,
                int depth = 2, Color color = Color::White()) {
  // AddSprite dresses the object it is given, while this makes a child for the text. The label
  // grows with its text; callers that need wrapping or shrinking change the overflow afterwards.
  GameObject* o = Node(parent, name, at);
  auto* l = o->AddComponent<Label>(text, fontSize);
  l->setDepth(depth);
  l->setColor(color);
  l->setOverflow(Label::Overflow::ResizeFreely);
  return l;
}

// A sprite with a hit area and a button; its first child carries the caption.
Button* MakeButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec2 at,
                   const std::string& caption = "", int depth = 1, Color color = Color::White()) {
  GameObject* o = Node(parent, name, at);
  AddSprite(o, sprite, size, color, depth);
  o->AddComponent<Collider>();
  auto* b = o->AddComponent<Button>();
  // Made even for an empty caption, and before anything else is hung on the button, because
  // SetCaption and the footer tabs reach it as child(0). The text is used as given, so callers
  // shape it themselves.
  AddLabel(o, "Caption", caption, 34, {}, depth + 1);
  return b;
}

Panel* AddPanel(GameObject* o, int depth) {
  // Panel depths set the layers of the game scene: menu 10, pager strip 11, season map 12, game
  // page 14, headers 60 and 61, dark layer 99, popup cards from 100, message box 300, doors 390,
  // fade page 400. The debug console is at 500. A new panel has to fit between its neighbours in
  // this list.
  auto* p = o->AddComponent<Panel>(depth);
  p->setSize({engine::ui::UI::kDesignWidth, engine::ui::UI::kDesignHeight});
  return p;
}

// Dark brown: text on the cream cards.
constexpr Color kCardText{0.3f, 0.15f, 0.05f, 1};

// A small shaped caption under (or on) a control; the outline keeps it readable on any backdrop.
Label* AddCaption(GameObject* parent, const char* text, int fontSize, Vec2 at, int depth, Color color = Color::White(),
                  Color outline = Color{0, 0, 0, 0.55f}) {
  // Shapes the text itself, so callers pass it raw; the captions handed to MakeButton are the
  // other way round. The object is called "Name" for all captions, so keep the returned label if
  // it is needed later.
  Label* l = AddLabel(parent, "Name", engine::text::Shape(text), fontSize, at, depth, color);
  l->outlineColor = outline;
  return l;
}

// Puts a shaped caption on a button's own caption label (its first child).
void SetCaption(Button* b, const char* text, int fontSize = 34) {
  // Needs a button from MakeButton: the first child's label is used without a check.
  auto* l = b->gameObject().child(0)->GetComponent<Label>();
  l->setText(engine::text::Shape(text));
  l->setFontSize(fontSize);
}

// A full-screen card panel for a popup kind, hidden until the stack opens it; its title names
// the kind, so a card no one has filled yet still says what it is.
GameObject* MakePopupCard(GameObject* parent, const std::string& name, int depth, Vec2 size = {600, 700},
                          const char* title = nullptr) {
  // The card has to stay the root's first child, because the code that fills or hides it asks for
  // child(0). The root carries the panel, and it is the root that the stack switches on and off.
  GameObject* root = Node(parent, name);
  AddPanel(root, depth);
  GameObject* card = Node(root, "Card");
  AddSprite(card, "popup_card", size, Color{0.98f, 0.94f, 0.86f, 1}, 0);
  card->AddComponent<Collider>();  // swallows taps on the card
  // The title sits 75 below the card's top edge: y 275 on a 700-high card, 245 on the 640-high
  // in-game settings. A null or empty title adds no label.
  if (title && *title) AddCaption(card, title, 42, {0, size.y * 0.5f - 75}, 3, kCardText, Color::Clear())->bold = true;
  return root;
}

// The message box: title, message, OK, accept and cancel, and a text field.
UIPopup* BuildMessageBox(GameObject* parent, int depth) {
  GameObject* root = Node(parent, "MessageBox");
  auto* panel = AddPanel(root, depth);
  GameObject* shade = Node(root, "Shade");
  AddSprite(shade, "dark", {720, 1280}, Color{0, 0, 0, 0.6f}, 0);
  // As large as the screen, so taps beside the card do not reach what lies under the box.
  shade->AddComponent<Collider>();
  GameObject* card = Node(root, "Card");
  AddSprite(card, "popup_card", {620, 460}, Color{0.98f, 0.94f, 0.86f, 1}, 1);
  auto* box = root->AddComponent<UIPopup>();
  box->panel = panel;
  box->titleLbl = AddLabel(card, "Title", "", 40, {0, 170}, 3, Color{0.3f, 0.15f, 0.05f, 1});
  box->msgLbl = AddLabel(card, "Message", "", 32, {0, 40}, 3, Color{0.2f, 0.1f, 0.05f, 1});
  // Long messages wrap at a width of 540, inside the 620-wide card, and grow in height instead of
  // running over its sides.
  box->msgLbl->setOverflow(Label::Overflow::ResizeHeight);
  box->msgLbl->setWidth(540);
  // OK spans x -120 to 120 and accept 20 to 240, so OK and the accept and cancel pair are
  // alternatives for the same strip of the card.
  box->okButton = MakeButton(card, "OK", "button_green", {240, 90}, {0, -160}, engine::text::Shape(texts::kOk), 3);
  box->acceptButton =
      MakeButton(card, "Accept", "button_green", {220, 90}, {130, -160}, engine::text::Shape(texts::kOk), 3);
  box->cancelButton =
      MakeButton(card, "Cancel", "button_red", {220, 90}, {-130, -160}, engine::text::Shape(texts::kCancel), 3);
  GameObject* field = Node(card, "Input", {0, -50});
  AddSprite(field, "input_field", {500, 80}, Color::White(), 3);
  field->AddComponent<Collider>();
  box->inputBox = field->AddComponent<InputField>();
  box->inputBox->label = AddLabel(field, "Text", "", 32, {}, 4, Color{0.1f, 0.1f, 0.1f, 1});
  // Long input shrinks to fit 480 by 70, which leaves a margin inside the 500 by 80 field.
  box->inputBox->label->setOverflow(Label::Overflow::ShrinkContent);
  box->inputBox->label->setSize({480, 70});
  // The field is off until a message asks for input.
  field->SetActive(false);
  // A hidden box must not take taps: the panel's alpha hides it, so the object goes too.
  return box;
}

// Shows or hides the message box's object with its alpha, so a hidden box takes no taps.
struct MessageBoxGate : engine::Component {
  UIPopup* box = nullptr;
  GameObject* content = nullptr;
  void LateUpdate() override {
    if (box && content) content->SetActive(box->isShowing());
  }
};

// Keeps what the game scene's components point at for as long as the scene lives.
struct SceneServices : engine::Component {
  // Components keep raw pointers to these objects, so they must not be replaced while the scene
  // runs. Members are destroyed in reverse order of declaration: the clips go first and the host
  // last.
  std::unique_ptr<ShellGameplayHost> host;
  std::unique_ptr<puzzle::PuzzleLevelStates> levelStates;
  std::unique_ptr<ServicesTimerBridge> timerBridge;
  std::unique_ptr<engine::audio::AudioBackend> audioBackend;
  std::unique_ptr<engine::audio::ClipCatalogue> clips;
  // A backend that keeps time itself (the silent one, without a sound device) hears of it
  // here, so its voices end when their clips would.
  void Update() override {
    // Takes unscaled time, so slowing or pausing the game's clock does not stretch the length of a
    // sound. There may be no backend at all.
    if (audioBackend) audioBackend->Advance(engine::Time::unscaledDeltaTime());
  }
};

puzzle::CampaignTable LoadCampaign() {
  puzzle::CampaignTable table;
  if (puzzle::CampaignTable::Load("Campaign/Seasons", table)) return table;
  engine::Log::Error("Campaign/Seasons is missing or unreadable; playing one long season");
  // One season ends at level 100000. Both lists get one row, so that a season's index is valid in
  // either, and the season map gets one background.
  table.lastLevelInSeason = {100000};
  table.seasonsData.resize(1);
  table.seasonsData[0].SeasonName = "1";
  return table;
}

}  // namespace

// ============================================================================ loader scene

void BuildLoaderScene(engine::Scene&) {
  GameObject* root = Node(nullptr, "LoaderUI");
  AddPanel(root, 0);
  GameObject* bg = Node(root, "Background");
  AddSprite(bg, "loader_background", {720, 1280}, Color{0.16f, 0.36f, 0.5f, 1}, 0);
  GameObject* logo = Node(root, "Logo", {0, 220});
  AddSprite(logo, "logo", {360, 360}, Color{1, 0.85f, 0.35f, 1}, 1);
  AddCaption(logo, texts::kGameName, 72, {0, 0}, 2, Color{0.35f, 0.18f, 0.05f, 1}, Color{1, 1, 1, 0.5f});

  auto* startupObject = Node(nullptr, "Startup");
  // Start-up sits on a top object of its own, apart from LoaderUI, because it lives on after the
  // loader while the labels and sprites it points at belong to the loader's UI.
  auto* startup = startupObject->AddComponent<Startup>();
  startup->versionLbl = AddLabel(root, "Version", "", 26, {0, -600}, 2);

  // The bar: a frame and a fill growing from its left edge, the percentage riding on the fill.
  GameObject* bar = Node(root, "LoadingBar", {-250, -380});
  GameObject* frame = Node(bar, "Frame");
  auto* frameSprite = AddSprite(frame, "bar_frame", {500, 40}, Color{0.1f, 0.1f, 0.1f, 0.6f}, 1);
  // With the bar placed at x -250, a left pivot makes the 500-wide frame span -250 to 250, centred
  // on the screen. The fill starts at the same edge.
  frameSprite->setPivot(Pivot::Left);
  GameObject* fill = Node(bar, "Fill");
  // Starts with no width; being pinned at its left edge, it grows to the right as its width is
  // raised.
  auto* fillSprite = AddSprite(fill, "bar_fill", {0, 34}, Color{0.35f, 0.8f, 0.35f, 1}, 2);
  fillSprite->setPivot(Pivot::Left);
  startup->slider = fillSprite;
  startup->sliderPlace = frameSprite;
  startup->sliderLable = AddLabel(bar, "Percent", "0%", 28, {0, 0}, 3);
  startup->tipsLbl = AddLabel(root, "Tip", "", 30, {0, -470}, 2);
  // Stored already shaped, so they can go to a label as they are.
  startup->tips = {
      engine::text::Shape("\u0628\u0627 \u067e\u06cc\u062f\u0627 \u06a9\u0631\u062f\u0646 \u06a9\u0644\u0645\u0647 "
                          "\u0647\u0627\u06cc \u067e\u0646\u0647\u0627\u0646 \u062c\u0627\u06cc\u0632\u0647 "
                          "\u0628\u06af\u06cc\u0631"),
      engine::text::Shape("\u0647\u0631 \u0631\u0648\u0632 \u062c\u062f\u0648\u0644 \u0631\u0648\u0632\u0627\u0646"
                          "\u0647 \u0631\u0627 \u062d\u0644 \u06a9\u0646"),
  };

  // The word map's holder: made here, it outlives the loader into the game scene.
  if (!engine::SceneManager::FindObjectOfType<puzzle::Dictionary>())
    Node(nullptr, "Dictionary")->AddComponent<puzzle::Dictionary>();

  // The debug console, hidden until a login asks for it.
  GameObject* consoleRoot = Node(nullptr, "Console");
  // Depth 500 puts the console over the loader's layers and over those built here for the game
  // scene, whose highest is the fade page at 400.
  AddPanel(consoleRoot, 500);
  auto* console = consoleRoot->AddComponent<Console>();
  console->dontDestroy = true;
  consoleRoot->SetActive(false);
  // Kept across scenes from the start: hidden, it never wakes to ask for that itself, and the
  // start-up (which outlives the loader) may show it later.
  GameObject::DontDestroyOnLoad(consoleRoot);
  startup->console = consoleRoot;

  // The box hangs from its own top object at depth 50, over the loader's panel at 0.
  UIPopup* box = BuildMessageBox(Node(nullptr, "LoaderPopups"), 50);
  auto* gate = box->gameObject().AddComponent<MessageBoxGate>();
  gate->box = box;
  gate->content = box->gameObject().child(0);
  startup->popup = box;
}

// ============================================================================ game scene

namespace {

struct Built {
  UIManager* ui = nullptr;
  PopupManager* popups = nullptr;
};

// The headers: coins on the right, magic on the left, each with its counter and gain badge.
void BuildHeaders(GameObject* uiRoot, UIManager* ui) {
  GameObject* headers = Node(uiRoot, "Headers");
  // Depth 60 keeps the counters over the menu, season map and game page, at 10 to 14, and under
  // the dark layer at 99, so an open popup covers them.
  AddPanel(headers, 60);
  ui->coinHeader = Node(headers, "CoinHeader", {200, 590});
  AddSprite(ui->coinHeader, "header_coin", {260, 70}, Color{0.2f, 0.2f, 0.25f, 0.85f}, 0);
  GameObject* coinIcon = Node(ui->coinHeader, "Icon", {95, 0});
  AddSprite(coinIcon, "coin", {56, 56}, Color{1, 0.85f, 0.1f, 1}, 1);
  ui->coinLbl = AddLabel(ui->coinHeader, "Coins", "0", 36, {-10, 0}, 2);
  ui->coinLbl->bold = true;
  ui->coindistination = coinIcon;
  ui->coinColl = ui->coinHeader->AddComponent<Collider>();
  auto* plus = MakeButton(ui->coinHeader, "Plus", "button_plus", {50, 50}, {-115, 0}, "+", 2);
  ui->plusCoinBtn = &plus->gameObject();
  // The port is asked for at the tap, not now: the economy's scene part is built after the
  // headers.
  plus->onClick.Add([ui] { ui->ports.economy().ChangeShop(ShopKind::Coins); });
  ui->coinAnimator = ui->coinHeader->AddComponent<Animator>();
  // Idle loops. The Collect trigger starts a 0.2 s state, and the exit transition returns to Idle
  // when it has run out, so nobody has to reset it.
  ui->coinAnimator->AddState("Idle", 1, true);
  ui->coinAnimator->AddState("Collect", 0.2f);
  ui->coinAnimator->AddTransition("", "Collect", "Collect");
  ui->coinAnimator->AddExitTransition("Collect", "Idle");
  GameObject* sparkle = Node(coinIcon, "Sparkle");
  ui->collectCionParticle = sparkle->AddComponent<ParticleEffect>();
  // Must not burst when the header is shown: it is played on request, 8 particles in 0.2 s, the
  // length of the Collect state.
  ui->collectCionParticle->playOnEnable = false;
  ui->collectCionParticle->burst = 8;
  ui->collectCionParticle->duration = 0.2f;

  ui->magicHeader = Node(headers, "MagicHeader", {-200, 590});
  AddSprite(ui->magicHeader, "header_magic", {260, 70}, Color{0.2f, 0.2f, 0.25f, 0.85f}, 0);
  GameObject* magicIcon = Node(ui->magicHeader, "Icon", {95, 0});
  AddSprite(magicIcon, "magic", {56, 56}, Color{0.65f, 0.4f, 1, 1}, 1);
  ui->magicLbl = AddLabel(ui->magicHeader, "Magic", "0", 36, {-10, 0}, 2);
  ui->magicLbl->bold = true;
  ui->magicDistination = magicIcon;
  ui->magicHeaderPanel = ui->magicHeader->AddComponent<Panel>(61);

  // The gain badge and the loss texts.
  GameObject* badge = Node(headers, "GainBadge", {0, 500});
  ui->coinAttention = badge->AddComponent<TweenGroup>();
  // Repeats the badge's own position from above, so the two have to be moved together.
  ui->normalCoinPos = {0, 500};
  auto* pop = badge->AddComponent<TweenScale>();
  pop->from = {0.2f, 0.2f};
  pop->to = {1, 1};
  pop->duration = 0.3f;
  pop->method = Tween::Method::BounceOut;
  ui->coinAtention = Node(badge, "CoinBadge");
  AddSprite(ui->coinAtention, "coin", {60, 60}, Color{1, 0.85f, 0.1f, 1}, 3);
  ui->magicAtention = Node(badge, "MagicBadge");
  AddSprite(ui->magicAtention, "magic", {60, 60}, Color{0.65f, 0.4f, 1, 1}, 3);
  // Both pictures sit at the badge's centre and start off; a gain turns on the one it is about.
  ui->coinAtention->SetActive(false);
  ui->magicAtention->SetActive(false);
  ui->coinValue = AddLabel(badge, "Value", "", 40, {70, 0}, 4, Color{1, 1, 0.6f, 1});
  ui->coinInstantiat = Node(headers, "CoinStart", {0, 500});
  ui->magicInstantiat = Node(headers, "MagicStart", {0, 500});
  ui->coinBaba = Node(headers, "FlyingCoins");
  ui->magicBaba = Node(headers, "FlyingMagic");
  ui->Coin = Template("FlyingCoin", [](GameObject& o) { AddSprite(&o, "coin", {44, 44}, Color{1, 0.85f, 0.1f, 1}, 5); });
  ui->Magic = Template("FlyingMagic", [](GameObject& o) { AddSprite(&o, "magic", {44, 44}, Color{0.65f, 0.4f, 1, 1}, 5); });
  // Each pair names the UIManager field to fill and where its loss text starts: coins under the
  // right header, magic under the left one.
  for (auto [field, at] : {std::pair{&ui->reductCoin, Vec2{200, 530}}, std::pair{&ui->reductMagic, Vec2{-200, 530}}}) {
    Label* l = AddLabel(headers, "Loss", "", 34, at, 4, Color{1, 0.3f, 0.3f, 1});
    auto* up = l->gameObject().AddComponent<TweenPosition>();
    up->from = at;
    // The text sinks 60 units, from y 530 to 470, while the colour tween below takes its alpha to
    // 0 in the same 0.8 s.
    up->to = {at.x, at.y - 60};
    up->duration = 0.8f;
    auto* fade = l->gameObject().AddComponent<TweenColor>();
    fade->from = Color{1, 0.3f, 0.3f, 1};
    fade->to = Color{1, 0.3f, 0.3f, 0};
    fade->duration = 0.8f;
    *field = l;
  }
}

GameObject* SideButton(Grid* column, const std::string& name, const std::string& sprite, const char* caption,
                       std::function<void()> onClick, Color color = Color{0.95f, 0.7f, 0.3f, 1}) {
  Button* b = MakeButton(&column->gameObject(), name, sprite, {120, 120}, {}, "", 3, color);
  // An empty function is allowed and leaves the button without a handler. No position is given
  // because the column's grid places its cells.
  if (onClick) b->onClick.Add(std::move(onClick));
  // The button reaches 60 below its centre and the next one in a 165-high cell begins at 105, so a
  // caption at 77 falls in the gap between them.
  AddCaption(&b->gameObject(), caption, 26, {0, -77}, 5);
  return &b->gameObject();
}

void BuildMainMenu(GameObject* uiRoot, UIManager* ui) {
  ui->mainMenuPanel = Node(uiRoot, "MainMenu");
  AddPanel(ui->mainMenuPanel, 10);
  // Two fields for one object: switching either switches the whole main menu.
  ui->mainMenu = ui->mainMenuPanel;
  GameObject* bg = Node(ui->mainMenuPanel, "Background");
  AddSprite(bg, "menu_background", {720, 1280}, Color{0.25f, 0.55f, 0.7f, 1}, 0);

  // The pager: three pages side by side in a clipped strip that the player can drag.
  GameObject* window = Node(ui->mainMenuPanel, "Pager", {0, 40});
  GameObject* strip = Node(window, "Strip");
  auto* clip = strip->AddComponent<Panel>(11);
  // Shows one page of the 2160-wide strip at a time and cuts off its neighbours.
  clip->setViewSize({720, 1080});
  auto* view = strip->AddComponent<ScrollView>();
  view->movement = ScrollView::Movement::Horizontal;
  // The scroll view neither pulls the strip back into its panel nor lets it glide on after a drag;
  // where it comes to rest is left to the pager and its tween.
  view->restrictWithinPanel = false;
  view->momentumAmount = 0;
  auto* pager = window->AddComponent<ScrollMenu>();
  pager->menuToScroll = strip;
  pager->menuScrollView = view;
  pager->tweenPosition = strip->AddComponent<TweenPosition>();
  pager->tweenPosition->duration = 0.3f;
  pager->tweenPosition->method = Tween::Method::EaseOut;
  // Equals the distance between pages: the shop is at x -720, home at 0 and the leaderboard at
  // 720. Changing the page width means changing this and the three positions.
  pager->offset = 720;
  // Behind every page and fixed in the window: a press on a page where nothing else takes it
  // drags the strip. The pager switches it off while a page slides, so a slide is not grabbed
  // half-way. It draws nothing (a faded widget would take no touches); it stays clear of the footer.
  GameObject* back = Node(window, "BackCollider");
  // The window is at y 40, so a height of 1060 ends at 40 - 530 = -490, and the footer's top edge
  // is at -520: 30 units stay clear.
  back->AddComponent<Collider>()->size = {700, 1060};
  back->AddComponent<DragScrollView>(view);
  pager->backCollider = back->GetComponent<Collider>();

  GameObject* shopPage = Node(strip, "ShopPage", {-720, 0});
  AddSprite(shopPage, "page_shop", {700, 1060}, Color{0.15f, 0.19f, 0.28f, 1}, 0);
  AddCaption(shopPage, texts::kShop, 44, {0, 470}, 3);  // the pages name themselves until they are filled
  ui->shopCommingSoonPage = Node(shopPage, "Locked");
  AddSprite(ui->shopCommingSoonPage, "lock_cover", {700, 1060}, Color::White(), 5);  // see-through in the theme: a widget's alpha fades the text on it
  ui->shopLockLbl = AddLabel(ui->shopCommingSoonPage, "LockText", "", 34, {0, 0}, 6);
  // From the shop or the leaderboard straight to the season map (the pager turns home first).
  auto levelsButton = [ui](GameObject* page) {
    // Depth 7 keeps the button over the shop's lock cover at 5 and its text at 6, so the way to
    // the season map shows on a locked shop too.
    Button* b = MakeButton(page, "Levels", "button_levels", {110, 110}, {-270, 470}, "", 7);
    b->onClick.Add([ui] { ui->FromShopAndLeaderBoardToLevelPage(); });
    AddCaption(&b->gameObject(), texts::kLevels, 26, {0, -70}, 8);
  };
  levelsButton(shopPage);

  GameObject* home = Node(strip, "HomePage");

  // The play button with its level, markers and particle.
  Button* play = MakeButton(home, "PlayButton", "button_play", {320, 130}, {0, -260}, "", 4, Color{0.35f, 0.8f, 0.35f, 1});
  ui->playButton = &play->gameObject();
  play->onClick.Add([ui] { ui->StartLastLevel(); });
  auto* playAnim = ui->playButton->AddComponent<Animator>();
  // Same pattern as the coin header: a looping Idle, and a one-shot of 0.4 s that the Next trigger
  // starts and that falls back to Idle.
  playAnim->AddState("Idle", 1, true);
  playAnim->AddState("Next", 0.4f);
  playAnim->AddTransition("", "Next", "Next");
  playAnim->AddExitTransition("Next", "Idle");
  ui->gameLevel = AddLabel(ui->playButton, "Level", "1", 56, {0, 0}, 6);
  ui->gameLevel->bold = true;
  ui->playButtonCoin = Node(ui->playButton, "CoinMarker", {140, 55});
  AddSprite(ui->playButtonCoin, "coin", {48, 48}, Color{1, 0.85f, 0.1f, 1}, 7);
  // The markers start hidden; they are turned on when the level to play has something to announce.
  ui->playButtonCoin->SetActive(false);
  ui->playButtonBook = Node(ui->playButton, "BookMarker", {-140, 55});
  AddSprite(ui->playButtonBook, "book", {48, 48}, Color{0.85f, 0.5f, 0.2f, 1}, 7);
  ui->playButtonBook->SetActive(false);
  ui->playButtonParticle = Node(ui->playButton, "Particle");
  auto* burst = ui->playButtonParticle->AddComponent<ParticleEffect>();
  burst->burst = 20;
  ui->playButtonParticle->SetActive(false);

  // The season book above the play button; a page flies into it.
  Button* book = MakeButton(home, "SeasonBook", "book", {150, 150}, {0, 0}, "", 4, Color{0.85f, 0.5f, 0.2f, 1});
  // The manager is looked up at the tap, since BuildMainMenu is not given one, and the tap does
  // nothing if there is none.
  book->onClick.Add([] {
    if (auto* gm = core::GameManager::instance) gm->OpenActiveSeasonBook();
  });
  // The field holds the collider of the season book. BuildGameScene passes this same object on to
  // the tutorials, so it has to be set before they are built.
  ui->levelPageButtonCollider = book->gameObject().GetComponent<Collider>();
  AddCaption(&book->gameObject(), texts::kSeasonBook, 26, {0, -98}, 5);
  ui->pageBaba = Node(home, "Pages");
  // PageStart repeats the play button's position and PageEnd the book's, so a page flies from one
  // to the other. Move them along with the buttons.
  ui->pageInstantiat = Node(home, "PageStart", {0, -260});
  ui->pageDistination = Node(home, "PageEnd", {0, 0});
  ui->page = Template("Page", [](GameObject& o) { AddSprite(&o, "book_page", {80, 100}, Color::White(), 8); });
  ui->bookEdgeParticle = Node(&book->gameObject(), "Edge");
  ui->bookEdgeParticle->AddComponent<ParticleEffect>()->loop = true;
  ui->bookEdgeParticle->SetActive(false);
  ui->bookParticle = Node(&book->gameObject(), "Burst")->AddComponent<ParticleEffect>();
  ui->bookParticle->playOnEnable = false;

  // Side columns.
  GameObject* left = Node(home, "Left", {-290, 380});
  // A vertical grid fills downwards and starts a new line after 5 cells. Four buttons are put in
  // each column here, so a later part can add one more before the column breaks.
  ui->leftPanel = left->AddComponent<Grid>();
  ui->leftPanel->arrangement = Grid::Arrangement::Vertical;
  ui->leftPanel->cellHeight = 165;  // room for each button's name under it
  ui->leftPanel->cellWidth = 140;
  ui->leftPanel->maxPerLine = 5;
  GameObject* right = Node(home, "Right", {290, 380});
  ui->rightPanel = right->AddComponent<Grid>();
  ui->rightPanel->arrangement = Grid::Arrangement::Vertical;
  ui->rightPanel->cellHeight = 165;
  ui->rightPanel->cellWidth = 140;
  ui->rightPanel->maxPerLine = 5;
  // Makes a tap handler for a popup kind. It has to read ui->popupManager at the tap, because
  // BuildPopups creates the stack after this menu is built; copying the pointer here would capture
  // null.
  auto open = [ui](PopupType kind) {
    return [ui, kind] {
      if (ui->popupManager) ui->popupManager->OpenPopup(kind);
    };
  };
  // Takes the same route as the Levels buttons; from the home page it leads to the season map too.
  ui->storiesBtn = SideButton(ui->leftPanel, "Stories", "button_stories", texts::kStories,
                              [ui] { ui->FromShopAndLeaderBoardToLevelPage(); });
  ui->dailyCrosswordBtn = SideButton(ui->leftPanel, "DailyCrossword", "button_daily", texts::kDailyCrossword,
                                     open(PopupType::dailyCrossword));
  ui->ChallengeBtn =
      SideButton(ui->leftPanel, "Challenge", "button_challenge", texts::kChallenge, open(PopupType::challenge));
  ui->giftHallBtn = SideButton(ui->leftPanel, "GiftHall", "button_gifthall", texts::kGiftHall, open(PopupType::giftHall));
  // Two steps in one handler: the popup is opened first, then the id is written on its card. The
  // opener is captured by value because the lambda outlives this function.
  SideButton(ui->rightPanel, "Settings", "button_settings", texts::kSettings,
             [ui, settings = open(PopupType::setting)] {
               settings();
               ui->SetClientID();  // the card shows the player's id
             },
             Color{0.6f, 0.65f, 0.7f, 1});
  ui->freeCoinBtn =
      SideButton(ui->rightPanel, "FreeCoin", "button_freecoin", texts::kFreeCoin, open(PopupType::freeCoin));
  // On the button's face, on a dark strip over its picture: its caption is below it.
  ui->freeCoinLbl_Obj = Node(ui->freeCoinBtn, "AdTimer", {0, 0});
  AddSprite(ui->freeCoinLbl_Obj, "dark", {118, 34}, Color{1, 1, 1, 0.8f}, 5);
  ui->freeCoinLbl = AddLabel(ui->freeCoinLbl_Obj, "Text", "", 24, {}, 6);
  ui->freeCoinLbl_Obj->SetActive(false);
  SideButton(ui->rightPanel, "Messages", "button_inbox", texts::kMessages, open(PopupType::message),
             Color{0.4f, 0.7f, 0.95f, 1});
  SideButton(ui->rightPanel, "Events", "button_events", texts::kEvents, open(PopupType::events),
             Color{0.95f, 0.45f, 0.55f, 1});

  // The online button, its two faces, the realtime button and the players line.
  ui->onlineBtn = Node(home, "Online", {0, -440});
  // The working and the locked face lie on the same spot with the same size, so one of them is to
  // be shown at a time. The locked one gets no handler here.
  ui->onlineBtnButton = MakeButton(ui->onlineBtn, "Working", "button_online", {300, 100}, {}, "", 4,
                                   Color{0.9f, 0.55f, 0.2f, 1});
  ui->onlineBtnButton->onClick.Add(open(PopupType::OnlineGame));
  ui->onlineBtnButton2 = MakeButton(ui->onlineBtn, "Locked", "button_online_locked", {300, 100}, {}, "", 4,
                                    Color{0.5f, 0.5f, 0.5f, 1});
  ui->onlineLbl = AddLabel(ui->onlineBtn, "Caption", "", 30, {0, 0}, 6);
  ui->onlinePlayerLbl = AddLabel(ui->onlineBtn, "Status", "", 24, {0, -65}, 6);
  ui->onlinePlayer = AddLabel(ui->onlineBtn, "Players", "", 24, {120, -65}, 6);
  ui->onlineRealtimeBtnButton = MakeButton(ui->onlineBtn, "Realtime", "button_realtime", {90, 90}, {200, 0}, "", 4);
  // Two pictures over the one realtime button, a lock and a bolt, for its locked and its open
  // look; the button beneath stays the same.
  ui->onlineRealtimeBtnSprites = Node(&ui->onlineRealtimeBtnButton->gameObject(), "LockedLook");
  AddSprite(ui->onlineRealtimeBtnSprites, "lock", {40, 40}, Color::White(), 7);
  ui->onlineRealtimeBtnSprites2 = Node(&ui->onlineRealtimeBtnButton->gameObject(), "OpenLook");
  AddSprite(ui->onlineRealtimeBtnSprites2, "bolt", {40, 40}, Color::White(), 7);

  GameObject* leaderboardPage = Node(strip, "LeaderboardPage", {720, 0});
  AddSprite(leaderboardPage, "page_leaderboard", {700, 1060}, Color{0.3f, 0.45f, 0.3f, 0.6f}, 0);
  AddCaption(leaderboardPage, texts::kLeaderboard, 44, {0, 470}, 3);
  levelsButton(leaderboardPage);

  // The footer: shop, home, leaderboard, with highlights and a sliding marker.
  GameObject* footer = Node(ui->mainMenuPanel, "Footer", {0, -580});
  AddSprite(footer, "footer", {720, 120}, Color{0.15f, 0.15f, 0.2f, 0.9f}, 20);
  pager->selectedPage = AddSprite(Node(footer, "Marker", {0, -50}), "marker", {200, 12}, Color{1, 0.8f, 0.2f, 1}, 23);
  // One row for each footer tab. The last three members are addresses of pager fields that the
  // loop fills, so a tab cannot end up with another tab's tween or highlight.
  struct Slot {
    const char* name;
    const char* caption;
    float x;
    int page;
    TweenGroup** tween;
    Sprite** highlight;
    Vec2* pos;
  };
  for (Slot s : {Slot{"ShopTab", texts::kShop, 240, -1, &pager->shopTween, &pager->activeShop, &pager->shopPos},
                 Slot{"HomeTab", texts::kHome, 0, 0, &pager->homeTween, &pager->activeHome, &pager->homePos},
                 Slot{"LeaderboardTab", texts::kLeaderboard, -240, 1, &pager->leaderboardTween,
                      &pager->activeLeaderboard, &pager->leaderboardPos}}) {
    // Opaque: a widget's alpha fades its children, and the caption and highlight must show.
    Button* b = MakeButton(footer, s.name, "footer_button", {200, 100}, {s.x, 0}, "", 21, Color{0.22f, 0.24f, 0.32f, 1});
    SetCaption(b, s.caption, 30);
    // The tab's layers are the button at 21, highlight 22, icon 23, lock 24 and caption 25.
    b->gameObject().child(0)->GetComponent<Label>()->setDepth(25);  // over the highlight
    auto* grow = b->gameObject().AddComponent<TweenScale>();
    grow->from = {1, 1};
    // Tabs are 240 apart and 200 wide. A selected one grows to 230, reaching 115 from its centre,
    // which still leaves 25 units to its neighbour's edge.
    grow->to = {1.15f, 1.15f};
    grow->duration = 0.2f;
    *s.tween = b->gameObject().AddComponent<TweenGroup>();
    *s.highlight = AddSprite(Node(&b->gameObject(), "Highlight"), "footer_highlight", {200, 100}, Color{1, 1, 1, 0}, 22);
    *s.pos = {s.x, -50};
    // Copied out of the row so the handler holds a plain number: the Slot is gone after this turn
    // of the loop.
    int page = s.page;
    b->onClick.Add([pager, page] { pager->SwitchToPage({static_cast<float>(page), -1}); });
    // The shop tab alone has an icon and a lock; UIManager keeps the lock to show whether the shop
    // is open.
    if (page == -1) {
      ui->shopBtn = &b->gameObject();
      AddSprite(Node(&b->gameObject(), "Icon", {-72, 0}), "icon_shop", {40, 40}, Color::White(), 23);
      ui->shopLock = Node(&b->gameObject(), "Lock", {60, 30});
      AddSprite(ui->shopLock, "lock", {40, 40}, Color::White(), 24);
    }
    if (page == 1) ui->leaderboardBtn = &b->gameObject();
  }
}

void BuildLevelPage(GameObject* uiRoot, UIManager* ui, puzzle::StoryManager* story, ShellGameplayHost* host,
                    int seasons) {
  ui->storyPagePanel = Node(uiRoot, "LevelPage");
  AddPanel(ui->storyPagePanel, 12);
  GameObject* backs = Node(ui->storyPagePanel, "Backgrounds");
  // Eight pictures are shared out in turn: i 0 gives picture 1, i 7 gives 8, and the ninth season,
  // i 8, is back at 1.
  for (int i = 0; i < seasons; ++i) {
    GameObject* b = Node(backs, "Season" + std::to_string(i + 1));
    // Each season's page shows that season's scenery, a little darkened under the map's cards.
    AddSprite(b, "ingame_bg_" + std::to_string(i % 8 + 1), {720, 1280}, Color{0.8f, 0.8f, 0.8f, 1}, 0);
    // Pushed in season order, so index 0 belongs to season 1; the order has to match the
    // campaign's list.
    ui->storiesBack.push_back(b);
  }
  // Without a story manager the page has no map but keeps its back and play buttons.
  if (story) puzzle::BuildSeasonMap(ui->storyPagePanel, story, host);
  Button* back = MakeButton(ui->storyPagePanel, "Back", "button_back", {110, 110}, {-290, 570}, "", 30);
  back->onClick.Add([ui] { ui->Back(); });
  Button* play = MakeButton(ui->storyPagePanel, "Play", "button_play", {300, 120}, {0, -540},
                            engine::text::Shape(texts::kPlay), 30, Color{0.35f, 0.8f, 0.35f, 1});
  play->onClick.Add([ui] { ui->StartLastLevel(); });
  ui->levelpageColl = back->gameObject().GetComponent<Collider>();
  ui->levelpageFooterColl = play->gameObject().GetComponent<Collider>();
}

// One popup per kind: the ones this part owns get their controls, the others a card with a
// close button until their owners fill them.
void BuildPopups(GameObject* uiRoot, UIManager* ui, GameObject* hub) {
  GameObject* layer = Node(uiRoot, "Popups");
  GameObject* darkRoot = Node(layer, "Dark");
  // Directly under the first card at 100, so the dark layer covers menu, game and headers but no
  // popup.
  AddPanel(darkRoot, 99);
  GameObject* dark = Node(darkRoot, "Layer");
  auto* darkSprite = AddSprite(dark, "dark", {720, 1280}, Color{0, 0, 0, 0.7f}, 0);
  auto* blackBg = darkRoot->AddComponent<BlackBG>();
  blackBg->startHidden = true;
  blackBg->blurBG = darkSprite;
  blackBg->tweenColor = dark->AddComponent<TweenColor>();
  blackBg->tweenColor->target = darkSprite;
  blackBg->tweenColor->duration = 0.3f;
  blackBg->blackBgPic = Node(darkRoot, "Picture");
  AddSprite(blackBg->blackBgPic, "waiting", {200, 200}, Color::White(), 2);
  // The waiting picture and its caption are off for ordinary popups; the wait overlays further
  // down are what use them.
  blackBg->blackBgPic->SetActive(false);
  blackBg->blackBgString = AddLabel(darkRoot, "Caption", "", 34, {0, -160}, 3);
  blackBg->blackBgString->gameObject().SetActive(false);
  ui->blackBg = blackBg;
  ui->blackBgPanel = darkRoot->GetComponent<Panel>();

  auto* stack = layer->AddComponent<PopupManager>();
  stack->blackBg = blackBg;
  stack->popupShowTime = 0.3f;
  blackBg->tweenColor->duration = stack->popupShowTime;  // the dark layer keeps pace with the card
  ui->popupManager = stack;
  // Matches the depth of the first card, set just below. The two must change together, or the blur
  // would take in a card or leave a layer of the page sharp.
  engine::ui::UI::blurAboveDepth = 100;
  auto close = [stack] { stack->ClosePopup(true); };
  // Counts up with each card, so no two share a panel depth. The 50 cards built here run from 100
  // to 149, well under the message box at 300.
  int depth = 100;
  auto card = [&](PopupType kind, const std::string& name, bool blur = true) {
    GameObject* root = MakePopupCard(layer, name, depth++, {600, 700}, texts::PopupTitle(kind));
    Button* x = MakeButton(root->child(0), "Close", "button_close", {80, 80}, {260, 310}, "", 4,
                           Color{0.85f, 0.3f, 0.3f, 1});
    x->onClick.Add(close);
    // Add also hides the card, so it may be filled afterwards without showing. The flags are the
    // blur asked for, a fade, and closing by the player.
    stack->Add(kind, root, blur, true, true);
    return root;
  };

  // Quit?
  GameObject* exit = card(PopupType::exit, "Exit");
  Button* quit = MakeButton(exit->child(0), "Quit", "button_red", {240, 90}, {-130, -200},
                            engine::text::Shape(texts::kExit), 4);
  quit->onClick.Add([] { engine::App::RequestQuit(); });
  Button* stay = MakeButton(exit->child(0), "Stay", "button_green", {240, 90}, {130, -200},
                            engine::text::Shape(texts::kCancel), 4);
  // Staying is the same as closing: the popup leaves the stack and nothing else happens.
  stay->onClick.Add(close);
  AddCaption(exit->child(0), texts::kExitQuestion, 38, {0, 40}, 4, kCardText, Color::Clear());

  // Leave a running online match or a generated level?
  GameObject* exitOnline = card(PopupType::exitOnline, "ExitOnline");
  Button* leave = MakeButton(exitOnline->child(0), "Leave", "button_red", {240, 90}, {-130, -200},
                             engine::text::Shape(texts::kExit), 4);
  // Leaving goes through UIManager, which has more to end than the popup; staying just closes the
  // card.
  leave->onClick.Add([ui] { ui->LeaveOnlineGame(); });
  Button* keepPlaying = MakeButton(exitOnline->child(0), "Stay", "button_green", {240, 90}, {130, -200},
                                   engine::text::Shape(texts::kCancel), 4);
  keepPlaying->onClick.Add(close);
  AddCaption(exitOnline->child(0), texts::kLeaveMatchQuestion, 38, {0, 40}, 4, kCardText, Color::Clear());

  // The main menu's settings: gift code, sound switches, the player id.
  GameObject* setting = card(PopupType::setting, "Settings");
  GameObject* codeField = Node(setting->child(0), "GiftCode", {0, 120});
  AddSprite(codeField, "input_field", {460, 80}, Color::White(), 4);
  codeField->AddComponent<Collider>();
  ui->giftToken = codeField->AddComponent<InputField>();
  ui->giftToken->label = AddLabel(codeField, "Text", "", 30, {}, 5, Color{0.1f, 0.1f, 0.1f, 1});
  ui->giftToken->defaultText = texts::kGiftCodePrompt;
  ui->clientIdLbl = AddLabel(setting->child(0), "ClientId", "", 24, {0, -305}, 4, kCardText);
  Button* sendCode = MakeButton(setting->child(0), "SendCode", "button_green", {200, 80}, {0, 20},
                                engine::text::Shape(texts::kSend), 4);
  // GameManager must already be on the hub with its audioManager set: the handlers below keep the
  // pointer, and the off marks are attached right here.
  auto* gm = hub->GetComponent<core::GameManager>();
  sendCode->onClick.Add([gm] { gm->ValidationGiftToken(); });
  Button* music = MakeButton(setting->child(0), "Music", "button_music", {120, 120}, {-100, -150}, "", 4);
  Button* sound = MakeButton(setting->child(0), "Sound", "button_sound", {120, 120}, {100, -150}, "", 4);
  AddCaption(&music->gameObject(), texts::kMusic, 28, {0, -88}, 5, kCardText, Color::Clear());
  AddCaption(&sound->gameObject(), texts::kSound, 28, {0, -88}, 5, kCardText, Color::Clear());
  music->onClick.Add([gm] {
    if (gm->audioManager) gm->audioManager->TurnOnOffGameMusic();
  });
  sound->onClick.Add([gm] {
    if (gm->audioManager) gm->audioManager->TurnOnOffSoundEffects();
  });
  // The off marks are full-size pictures at depth 6, over the button and its caption. The audio
  // manager gets them so that it can show the state of each setting. Without an audio manager they
  // are not made.
  if (gm->audioManager) {
    gm->audioManager->gameMusicEnableDisableTexture = Node(&music->gameObject(), "Off");
    AddSprite(gm->audioManager->gameMusicEnableDisableTexture, "button_music_off", {120, 120}, Color::White(), 6);
    gm->audioManager->gameSoundEnableDisableTexture = Node(&sound->gameObject(), "Off");
    AddSprite(gm->audioManager->gameSoundEnableDisableTexture, "button_sound_off", {120, 120}, Color::White(), 6);
  }

  // The in-game settings: four rows slide in, the panel opens by its own play-tween.
  GameObject* ingame = MakePopupCard(layer, "IngameSetting", depth++, {520, 640},
                                     texts::PopupTitle(PopupType::ingameSetting));
  // Built by hand and not through card(), because its close button has to run UISetting's own
  // closing. It still takes its number from the same depth counter.
  auto* settings = ingame->AddComponent<UISetting>();
  ui->uISetting = settings;
  auto* scaleIn = ingame->child(0)->AddComponent<TweenScale>();
  scaleIn->from = {0.6f, 0.6f};
  scaleIn->to = {1, 1};
  scaleIn->duration = 0.25f;
  // The group plays tweens found under the panel, which includes the card's scale. The rows below
  // are put in another tween group for that reason.
  settings->on_off = ingame->AddComponent<TweenGroup>();
  settings->on_off->target = ingame;
  settings->on_off->includeChildren = true;
  settings->initPos = Node(ingame->child(0), "RowsAt", {0, 0});
  struct Row {
    const char* name;
    const char* caption;
    float y;
    // Address of the UISetting field that receives the row's tween; the loop also compares it to
    // tell the sound and music rows from the others.
    TweenPosition** tween;
    std::function<void()> action;
  };
  // Rows are 120 apart and 100 high, from y 160 down to -200, which leaves 20 between them. Order
  // in the list is top to bottom.
  std::vector<Row> rows{
      {"WordSuggestion", texts::kWordSuggestion, 160, &settings->wordSuggestion, [stack] { stack->OpenPopup(PopupType::wordSuggest); }},
      {"MainMenu", texts::kMainMenu, 40, &settings->mainMenu, [settings] { settings->BackToMainMenu(); }},
      {"Sound", texts::kSound, -80, &settings->sound, [gm] {
         if (gm->audioManager) gm->audioManager->TurnOnOffSoundEffects();
       }},
      {"Music", texts::kMusic, -200, &settings->music, [gm] {
         if (gm->audioManager) gm->audioManager->TurnOnOffGameMusic();
       }}};
  for (Row& r : rows) {
    Button* b = MakeButton(ingame->child(0), r.name, "button_row", {420, 100}, {0, r.y},
                           engine::text::Shape(r.caption), 4);
    // Copies the action, so the button does not depend on the local table, which is gone when this
    // function returns.
    b->onClick.Add(r.action);
    *r.tween = b->gameObject().AddComponent<TweenPosition>();
    (*r.tween)->tweenGroup = 7;  // not played with the panel
    // The off marks of the two sound rows, shown while the setting is off.
    const bool musicRow = r.tween == &settings->music;
    if (gm->audioManager && (musicRow || r.tween == &settings->sound)) {
      GameObject* off = Node(&b->gameObject(), "Off", {150, 0});
      AddSprite(off, musicRow ? "icon_music_off" : "icon_sound_off", {56, 56}, Color::White(), 6);
      (musicRow ? gm->audioManager->ingame_MusicEnableDisableTexture
                : gm->audioManager->ingame_SoundEnableDisableTexture) = off;
      off->SetActive(false);
    }
  }
  Button* closeSettings = MakeButton(ingame->child(0), "Close", "button_close", {80, 80}, {220, 280}, "", 4);
  // Goes through settingOn_Off, the counterpart of the game screen's settings button, and not
  // straight to the stack.
  closeSettings->onClick.Add([settings] { settings->settingOn_Off(false); });
  stack->Add(PopupType::ingameSetting, ingame, true, true, true);

  // The invite code and its reward.
  GameObject* invite = card(PopupType::inviteCode, "InviteCode");
  GameObject* inviteField = Node(invite->child(0), "Code", {0, 80});
  AddSprite(inviteField, "input_field", {460, 80}, Color::White(), 4);
  inviteField->AddComponent<Collider>();
  ui->inviteToken = inviteField->AddComponent<InputField>();
  ui->inviteToken->label = AddLabel(inviteField, "Text", "", 30, {}, 5, Color{0.1f, 0.1f, 0.1f, 1});
  Button* sendInvite = MakeButton(invite->child(0), "Send", "button_green", {220, 90}, {130, -150},
                                  engine::text::Shape(texts::kSend), 4);
  // Three handlers end the invitation: this one sends the code typed in, No code declines, and
  // Take on the next card hands out the reward.
  sendInvite->onClick.Add([gm] { gm->ValidateInviteToken(); });
  Button* noCode = MakeButton(invite->child(0), "NoCode", "button_red", {220, 90}, {-130, -150},
                              engine::text::Shape(texts::kNoCode), 4);
  noCode->onClick.Add([gm] { gm->NoInvitation(); });
  GameObject* invited = card(PopupType::invitedReward, "InvitedReward");
  Button* take = MakeButton(invited->child(0), "Take", "button_green", {240, 90}, {0, -200},
                            engine::text::Shape(texts::kTake), 4);
  take->onClick.Add([gm] { gm->GiveInvitedreward(); });

  // Too few coins: the ad-limit countdown and the offer badge.
  GameObject* noMoney = card(PopupType::noMoney, "NoMoney");
  ui->noMonyLbl_Obj = Node(noMoney->child(0), "AdTimer", {0, -100});
  ui->noMonyLbl = AddLabel(ui->noMonyLbl_Obj, "Text", "", 30, {}, 5);
  // The countdown and the offer badge are hidden until there is an ad limit to wait for or an
  // offer to point at.
  ui->noMonyLbl_Obj->SetActive(false);
  ui->noMonyOfferLogo = Node(noMoney->child(0), "Offer", {200, 250});
  AddSprite(ui->noMonyOfferLogo, "offer_badge", {90, 90}, Color{1, 0.4f, 0.3f, 1}, 5);
  ui->noMonyOfferLogo->SetActive(false);
  // Too little magic for an online stake: magic for a video, the room left first.
  GameObject* noMagic = card(PopupType::noMagic, "NoMagic");
  Button* extraMagic = MakeButton(noMagic->child(0), "ExtraMagic", "button_green", {300, 90}, {0, -150},
                                  engine::text::Shape(texts::kWatchVideo), 4);
  extraMagic->onClick.Add([ui] { ui->ExtraMagic(); });

  // The rest, until their owners fill them.
  const std::pair<PopupType, const char*> others[] = {
      {PopupType::dailyCrossword, "DailyCrossword"}, {PopupType::lootBox, "LootBox"},
      {PopupType::dailyGift, "DailyGift"}, {PopupType::ingameShop, "IngameShop"}, {PopupType::freeCoin, "FreeCoin"},
      {PopupType::hiddenWord, "HiddenWord"}, {PopupType::login, "Login"}, {PopupType::storyInfo, "StoryInfo"},
      {PopupType::rateUs, "RateUs"}, {PopupType::newfeatures, "NewFeatures"}, {PopupType::ads, "Ads"},
      {PopupType::shop, "Shop"}, {PopupType::offer, "Offer"}, {PopupType::message, "Message"},
      {PopupType::motherHint, "MotherHint"}, {PopupType::babyHint, "BabyHint"},
      {PopupType::seasonLootbox, "SeasonLootbox"}, {PopupType::inviteCallBack, "InviteCallBack"},
      {PopupType::inviteCodeBook, "InviteCodeBook"}, {PopupType::rateBook, "RateBook"},
      {PopupType::cosmeticReceipt, "CosmeticReceipt"}, {PopupType::wordSuggest, "WordSuggest"},
      {PopupType::inviteCodeSeason, "InviteCodeSeason"}, {PopupType::events, "Events"},
      {PopupType::CustomerInfo, "CustomerInfo"}, {PopupType::specialOffer, "SpecialOffer"},
      {PopupType::prepareCrossword, "PrepareCrossword"}, {PopupType::nativeAd, "NativeAd"},
      {PopupType::challenge, "Challenge"}, {PopupType::waitChallenge, "WaitChallenge"},
      {PopupType::ChallengeDescription, "ChallengeDescription"}, {PopupType::buyChallengeTime, "BuyChallengeTime"},
      {PopupType::crosswordLock, "CrosswordLock"}, {PopupType::OnlineGame, "OnlineGame"},
      {PopupType::buyOnlineHint, "BuyOnlineHint"}, {PopupType::lastOffer, "LastOffer"},
      {PopupType::WheelOfFortune, "WheelOfFortune"}, {PopupType::levelObjective, "LevelObjective"},
      {PopupType::waitGiftHall, "WaitGiftHall"}, {PopupType::giftHall, "GiftHall"},
      {PopupType::onlineBack, "OnlineBack"}, {PopupType::wheelFixture, "WheelFixture"}};
  // Entry returns the first row of a kind, so a kind must not be listed here if it has its own
  // block above. A kind with no row cannot be opened: OpenPopup logs it and returns.
  for (auto& [kind, name] : others) card(kind, name);
  // The wait overlays show the dark layer's picture and caption (their owners' texts) over a
  // clear sheet that swallows taps: no card, no close button.
  for (PopupType kind : {PopupType::ads, PopupType::onlineBack}) {
    // Entry gives null for a kind without a row, so this loop has to come after the one that adds
    // the cards.
    stack->Entry(kind)->blur = false;  // the caption is below the popups: a blur would hide it
    GameObject* root = stack->Entry(kind)->popup;
    // Takes the title and the close button with it, since both are children of the card.
    root->child(0)->SetActive(false);
    GameObject* sheet = Node(root, "Sheet");
    AddSprite(sheet, "dark", {720, 1280}, Color::Clear(), 0);
    sheet->AddComponent<Collider>();
  }
  // Lists with nothing in them yet say so (whoever fills one hides its note).
  for (auto [kind, note] : {std::pair{PopupType::message, texts::kNoMessages}, std::pair{PopupType::events, texts::kNoEvents}})
    AddLabel(stack->Entry(kind)->popup->child(0), "EmptyNote", engine::text::Shape(note), 34, {0, 0}, 4, kCardText);
  // The waiting overlay and the reconnection notice are not closed by the back key.
  stack->Entry(PopupType::ads)->popupProperties.manualClose = false;
  // PopupManager rebuilds popupProperties from this flag on each Add and in Start, so setting
  // popupProperties alone would be undone. For the two kinds below the row flag is enough, as
  // Start copies it over.
  stack->Entry(PopupType::ads)->manualCloseActive = false;
  stack->Entry(PopupType::onlineBack)->manualCloseActive = false;
  stack->Entry(PopupType::prepareCrossword)->manualCloseActive = false;
}

void BuildOverlays(GameObject* uiRoot, UIManager* ui) {
  // The fade page at every switch.
  GameObject* fade = Node(uiRoot, "FadePage");
  AddPanel(fade, 400);
  auto* sheet = AddSprite(Node(fade, "Sheet"), "dark", {720, 1280}, Color::Clear(), 0);
  // Plays from a 60 percent black to clear in 0.35 s, so a page switch starts dark and lightens.
  // The sheet itself starts clear and shows nothing until then.
  ui->FadePage = sheet->gameObject().AddComponent<TweenColor>();
  ui->FadePage->target = sheet;
  ui->FadePage->from = Color{0, 0, 0, 0.6f};
  ui->FadePage->to = Color::Clear();
  ui->FadePage->duration = 0.35f;

  // The loading doors open once the scene is up.
  GameObject* doors = Node(uiRoot, "LoadingDoors");
  AddPanel(doors, 390);
  // Each door is 360 wide. Centred at -180 and 180, they meet at x 0 and together cover the
  // 720-wide screen.
  GameObject* leftDoor = Node(doors, "Left", {-180, 0});
  AddSprite(leftDoor, "door", {360, 1280}, Color{0.16f, 0.36f, 0.5f, 1}, 0);
  GameObject* rightDoor = Node(doors, "Right", {180, 0});
  AddSprite(rightDoor, "door", {360, 1280}, Color{0.16f, 0.36f, 0.5f, 1}, 0);
  ui->openDor = doors->AddComponent<Animator>();
  ui->openDor->AddState("Closed", 1, true);
  ui->openDor->AddState("Open", 0.6f);
  ui->openDor->AddState("Opened", 1, true);
  // The trigger is "open" in small letters, the state "Open" with a capital. From Open the exit
  // transition leads to Opened without another trigger.
  ui->openDor->AddTransition("Closed", "Open", "open");
  ui->openDor->AddExitTransition("Open", "Opened");
  // Moves both doors outwards by 400 * t. At t 1 the left one is centred at -580 and its inner
  // edge at -400, past the screen's edge at -360.
  ui->openDor->AddSampler("Open", [leftDoor, rightDoor](float t) {
    leftDoor->setLocalPosition({-180 - 400 * t, 0});
    rightDoor->setLocalPosition({180 + 400 * t, 0});
  });
  // Once open, the doors are switched off as a whole, so their panel at 390 no longer lies over
  // the game.
  ui->openDor->AddStateEnterHook("Opened", [doors] { doors->SetActive(false); });
}

// The hidden-word bar at the bottom of the game screen, and its loot-box button once full.
void BuildHiddenWordBar(GameObject* gameScreen, UIManager* ui, core::GameManager* gm) {
  GameObject* bar = Node(gameScreen, "HiddenWordBar", {-230, -600});
  AddSprite(bar, "bar_frame", {200, 24}, Color{0.1f, 0.1f, 0.1f, 0.6f}, 40)->setPivot(Pivot::Left);
  auto* fill = AddSprite(Node(bar, "Fill"), "bar_fill", {200, 18}, Color{0.95f, 0.75f, 0.2f, 1}, 41);
  // Pinned at its left edge like the frame, so a change of width fills or empties the bar from the
  // left. It is built at the full 200.
  fill->setPivot(Pivot::Left);
  ui->progressBar = fill;
  ui->giveLootBoxText = Node(bar, "Filling", {100, 30});
  AddSprite(ui->giveLootBoxText, "star", {30, 30}, Color{1, 0.9f, 0.3f, 1}, 42);
  Button* box = MakeButton(bar, "LootBox", "lootbox", {80, 80}, {230, 0}, "", 42, Color{0.9f, 0.55f, 0.2f, 1});
  box->onClick.Add([gm] { gm->OpenHidenWordLootBox(); });
  ui->giveLootBoxBtn = &box->gameObject();
  ui->hiddenWordBtnParticle = Node(ui->giveLootBoxBtn, "Particle");
  ui->hiddenWordBtnParticle->AddComponent<ParticleEffect>()->loop = true;
  // The loot box is hidden until the bar is full. Its particle is a child with a switch of its
  // own, so showing the box does not start the effect.
  ui->giveLootBoxBtn->SetActive(false);
  ui->hiddenWordBtnParticle->SetActive(false);
}

void WireTutorials(puzzle::TutorialManager* tm, core::GameManager* gm, UIManager* ui) {
  gm->tutorialManager = tm;
  if (ui) ui->tutorialManager = tm;
  if (ui && ui->dailyCrosswordBtn) {
    tm->dailyCrosswordButton = ui->dailyCrosswordBtn;
    // The column is remembered along with the button, so a tutorial that lifts the button out of
    // the menu can put it back where it belongs.
    tm->dailyCrosswordOrginalParent = ui->dailyCrosswordBtn->parent();
    // Lets the tutorial have the column laid out again after the button has left it or returned.
    // The lifetime token covers a call made after the UI is gone.
    tm->relayoutMenu = [ui, alive = ui->lifetime()] {
      if (!alive.expired() && ui->leftPanel) ui->leftPanel->Reposition();
    };
  }
  // The hidden-word tutorial's loot box: the bar's own button drawn again over the backdrop
  // where it stands, pulsing; opening it closes the tutorial.
  if (ui && ui->giveLootBoxBtn && tm->tutorialPanel) {
    GameObject* bar = ui->giveLootBoxBtn->parent();
    // A second button, not the real one: the bar's own stays hidden or shown by its own rules. The
    // position is copied as a local one, so it has to be made under the same parent.
    Button* box = MakeButton(bar, "TutorialLootBox", "lootbox", {96, 96}, ui->giveLootBoxBtn->localPosition(), "", 6,
                             Color{0.9f, 0.55f, 0.2f, 1});
    // The tutorial panel may outlast the manager, so the handler checks the token before using gm.
    box->onClick.Add([gm, alive = gm->lifetime()] {
      if (!alive.expired()) gm->OpenHidenWordLootBox();
    });
    GameObject* lit = &box->gameObject();
    auto* pulse = lit->AddComponent<TweenScale>();
    pulse->from = {1, 1};
    pulse->to = {1.15f, 1.15f};
    pulse->duration = 0.5f;
    pulse->style = Tween::Style::PingPong;
    pulse->PlayForward();
    Node(lit, "Particle")->AddComponent<ParticleEffect>()->loop = true;
    lit->SetActive(false);
    // Moved after it has been placed in the bar, since the copied local position has meaning there
    // and not under the tutorial panel.
    lit->SetParent(tm->tutorialPanel, true);
    tm->activeLootBox = lit;
  }
}

}  // namespace

void BuildGameScene(engine::Scene&) {
  // The start-up list comes first so its message reaches the hub while the scene is created.
  GameObject* initial = Node(nullptr, "InitialScripts");
  auto* scripts = initial->AddComponent<InitialScripts>();

  GameObject* hub = Node(nullptr, "Managers");
  // Added first, to own the bridge, host, level states, audio backend and clips that the other
  // components receive by raw pointer.
  auto* services = hub->AddComponent<SceneServices>();
  auto* gm = hub->AddComponent<core::GameManager>();
  auto* slm = hub->AddComponent<core::SaveLoadManager>();
  auto* gameData = hub->AddComponent<core::GameData>();
  auto* tm = hub->AddComponent<core::TimeManager>();
  auto* audio = hub->AddComponent<core::AudioManager>();
  hub->AddComponent<services::TestManager>();  // the hub reads the shop's test group through it at start
  // The managers are linked by hand before anything reads them; the popup code later takes
  // GameManager from the hub and expects these fields to be set.
  slm->gameData = gameData;
  gm->gameData = gameData;
  gm->saveLoadManager = slm;
  gm->timeManager = tm;
  gm->audioManager = audio;
  gameData->bundleVersion = std::to_string(gm->bundle);
  // The scene services own the bridge and the time manager just borrows it, so the scene has to
  // outlive any use of it.
  services->timerBridge = std::make_unique<ServicesTimerBridge>();
  tm->services = services->timerBridge.get();
  tm->persistence = core::TimeManager::Persistence::Store;
  tm->AddListener(hub);
  services->audioBackend = engine::audio::CreateAudioBackend();
  // There may be no backend, and then no sources are made. Where there is one, this has to come
  // before the music player below, which copies gameMusics_AS.
  if (services->audioBackend) audio->CreateSources(*services->audioBackend);
  // The season jingle lowers the music under it: the volume tween finds the music's player.
  GameObject* musicPlayer = Node(hub, "Music");
  musicPlayer->AddComponent<engine::audio::AudioPlayer>()->source = audio->gameMusics_AS;
  audio->tweenAudioVolume = hub->AddComponent<core::TweenAudioVolume>();
  // Lowers the music from full to a fifth of its volume over mainThemefadeTime.
  audio->tweenAudioVolume->from = 1;
  audio->tweenAudioVolume->to = 0.2f;
  audio->tweenAudioVolume->duration = audio->mainThemefadeTime;
  // Kept in the scene services so that the catalogue lives as long as the audio manager that was
  // given it.
  services->clips = std::make_unique<engine::audio::ClipCatalogue>(engine::audio::ClipCatalogue::LoadFromResources());
  audio->LoadClips(*services->clips);
  scripts->targets = {hub, &services::NuvekServices::instance()->gameObject()};

  GameObject* uiRoot = Node(nullptr, "UIRoot");
  auto* ui = uiRoot->AddComponent<UIManager>();
  // One object in two fields: gm reaches the same UIManager as the UI and as its hud.
  gm->uIManager = ui;
  gm->hud = ui;
  BuildHeaders(uiRoot, ui);
  BuildMainMenu(uiRoot, ui);

  // The game screen and the level controller come from the level-play side.
  services->host = std::make_unique<ShellGameplayHost>();
  // Set before the host is handed to the level side, which may call it while it builds.
  services->host->ui = ui;
  // Read once and used twice: the level screen plays from it, and its season count later decides
  // how many map backgrounds are made.
  puzzle::CampaignTable campaign = LoadCampaign();
  GameObject* gameRoot = Node(uiRoot, "GamePage");
  AddPanel(gameRoot, 14);
  puzzle::GameplayScreen screen = puzzle::BuildGameplayScreen(gameRoot, services->host.get(), campaign);
  // Falls back to the page's root when the level side returns no screen. All that is hung on the
  // game page from here on goes through this field, so it has to be settled first.
  ui->gamePagePanel = screen.inGame ? screen.inGame : gameRoot;
  // The game screen's footer band under the wheel, slid up from below at every switch to a game.
  GameObject* ingameFooter = Node(ui->gamePagePanel, "Footer", {0, -612});
  AddSprite(ingameFooter, "footer", {720, 56}, Color{0.1f, 0.12f, 0.2f, 0.55f}, 1);
  ui->ingamefooterTweenPos = ingameFooter->AddComponent<TweenPosition>();
  // At y -700 the 56-high band tops out at -672, below the screen's edge at -640. At -612 it spans
  // -640 to -584 and rests on that edge.
  ui->ingamefooterTweenPos->from = {0, -700};
  ui->ingamefooterTweenPos->to = {0, -612};
  ui->ingamefooterTweenPos->duration = 0.35f;
  ui->ingamefooterTweenPos->method = Tween::Method::EaseOut;
  BuildHiddenWordBar(ui->gamePagePanel, ui, gm);
  // The in-game settings open from the game screen's corner (the magic header is off in a game).
  Button* ingameSettings = MakeButton(ui->gamePagePanel, "SettingsButton", "button_settings", {90, 90}, {-300, 585},
                                      "", 45, Color{0.6f, 0.65f, 0.7f, 1});
  ingameSettings->onClick.Add([ui] {
    if (ui->uISetting) ui->uISetting->settingOn_Off(true);
  });
  // Back to the season map, leaving the level as it stands.
  Button* toLevels = MakeButton(ui->gamePagePanel, "LevelsButton", "button_levels", {90, 90}, {-195, 585}, "", 45);
  toLevels->onClick.Add([ui] { ui->IngameToLevelPage(); });
  AddCaption(&toLevels->gameObject(), texts::kLevels, 26, {0, -60}, 46);
  // The level controller gets this button as its BackButton, so it can switch it. Without a
  // controller the button still works.
  if (screen.wordPuzzleManager) screen.wordPuzzleManager->BackButton = &toLevels->gameObject();
  // Asking a friend for help: the screen with the game's logo stamped on it is shared.
  Button* share = MakeButton(ui->gamePagePanel, "ShareButton", "button_share", {90, 90}, {-300, 480}, "", 45,
                             Color{0.4f, 0.7f, 0.95f, 1});
  share->onClick.Add([ui] { ui->ShareScreenshot(); });
  AddCaption(&share->gameObject(), texts::kShare, 26, {0, -60}, 46);
  GameObject* stamp = Node(ui->gamePagePanel, "ScreenshotLogo", {250, -560});
  ui->screenshotLogoSpr = AddSprite(stamp, "logo", {160, 160}, Color{1, 0.85f, 0.35f, 1}, 60);
  // The stamp is disabled so that it does not show during play; it is meant for the shared
  // picture.
  ui->screenshotLogoSpr->setEnabled(false);
  // The character's calls: the hint and win reactions of its animator carry their sounds.
  if (screen.wordPuzzleManager && screen.wordPuzzleManager->birdAniamton) {
    GameObject* bird = &screen.wordPuzzleManager->birdAniamton->gameObject();
    // The state names have to match those of the character's animator, since they tell each sound
    // when to play.
    bird->AddComponent<core::PlayHintSound>()->state = "Hint";
    bird->AddComponent<core::PlayWinSound>()->state = "Win";
  }
  // The story manager doubles as the host's ad runner. It exists only after the screen is built,
  // so the host gets it now and not together with ui.
  services->host->adRunner = screen.storyManager;
  gm->wordPuzzleManager = screen.wordPuzzleManager;
  gm->storyManager = screen.storyManager;
  ui->wordPuzzleManager = screen.wordPuzzleManager;
  ui->storyManager = screen.storyManager;
  // The hub was registered earlier; the level side's managers object becomes the second listener
  // for the time manager's messages.
  if (screen.managers) tm->AddListener(screen.managers);
  if (screen.wordPuzzleManager) {
    // Wraps the level controller for the game data, which borrows the pointer. With no controller,
    // puzzles stays as it was.
    services->levelStates = std::make_unique<puzzle::PuzzleLevelStates>(screen.wordPuzzleManager);
    gameData->puzzles = services->levelStates.get();
  }
  // At least one background is made even for an empty season list. The map needs the story
  // manager, which is why this waits for the level screen.
  BuildLevelPage(uiRoot, ui, screen.storyManager, services->host.get(),
                 static_cast<int>(std::max<size_t>(1, campaign.lastLevelInSeason.size())));
  // Has to run before the level's own popups: the callback below looks up cards by kind in the
  // table this fills.
  BuildPopups(uiRoot, ui, hub);
  // The level's own popups fill their cards; the time-up offer and the objective panel end
  // only through their buttons (a closed one would leave the level without its clock).
  puzzle::BuildGameplayPopups(screen, [ui](int kind) -> GameObject* {
    // The level side names popups by number. It gets null for a kind without a row, an object or a
    // card, and has to cope with that.
    Popups* entry = ui->popupManager->Entry(static_cast<PopupType>(kind));
    if (!entry || !entry->popup || entry->popup->childCount() == 0) return nullptr;
    GameObject* card = entry->popup->child(0);
    if (kind == static_cast<int>(PopupType::buyChallengeTime) || kind == static_cast<int>(PopupType::levelObjective)) {
      // Both flags are cleared, the entry's own and the row's, because Start copies the row's flag
      // over the entry's.
      entry->popupProperties.manualClose = false;
      entry->manualCloseActive = false;
      // Finds the button by name, since a title may come before it among the card's children and
      // its index is not fixed.
      for (int i = 0; i < card->childCount(); ++i)
        if (card->child(i)->name() == "Close") card->child(i)->SetActive(false);
    }
    return card;
  });
  // On its own top object at 300, so a message can appear over any popup card while doors and fade
  // page still cover it.
  ui->popup = BuildMessageBox(Node(nullptr, "MessageBoxLayer"), 300);
  auto* gate = ui->popup->gameObject().AddComponent<MessageBoxGate>();
  gate->box = ui->popup;
  gate->content = ui->popup->gameObject().child(0);
  BuildOverlays(uiRoot, ui);
  WireGameplayHints(screen, ui);
  // Comes after the menu, the hidden-word bar and the level screen, because the tutorials point at
  // the season book, the play button and the loot box made there. A missing book is passed as
  // null.
  WireTutorials(puzzle::BuildTutorials(uiRoot, screen, services->host.get(),
                                           ui->levelPageButtonCollider ? &ui->levelPageButtonCollider->gameObject() : nullptr,
                                           ui->playButton),
                    gm, ui);
  // The later subsystems' objects (economy, competitions, online), in the game's order.
  GameSceneContext context{hub, uiRoot, ui, gm, tm, &screen, services->host.get()};
  // Parts run in the order of the list, after popups, message box and tutorials are in place, so
  // they can fill cards and add buttons. The log line before each build shows which part was
  // running if one fails.
  for (const GameScenePart& part : GameSceneParts()) {
    engine::Log::Write(engine::LogLevel::Info, "Scenes : building the game scene's part of " + part.name);
    part.build(context);
  }
  // Pages are switched last, so all the parts build while the pages are still on. The player
  // starts in the main menu, with season map and game page off.
  ui->mainMenuPanel->SetActive(true);
  ui->storyPagePanel->SetActive(false);
  if (ui->gamePagePanel) ui->gamePagePanel->SetActive(false);
}

void RegisterScenes() {
  // Installed before either scene is registered, so the hub is ready by the time one of the
  // builders runs.
  InstallHub();
  // The position in this list is the scene's build number: 0 is the loader and 1 the game scene.
  // Code that names scenes by number depends on this order.
  SceneExtensions::SetBuildScenes({kLoaderScene, kGameScene});
  engine::SceneManager::Register(kLoaderScene, BuildLoaderScene);
  engine::SceneManager::Register(kGameScene, BuildGameScene);
}

}  // namespace shell
