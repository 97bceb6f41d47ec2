/*
 * Builds the online part of the game scene in code: one object under the hub carries the
 * controller, launcher, computer opponent, panels and emoji manager, and is wired to the existing
 * UI. BuildOnlineScenePart is the entry. It calls BuildLobby for the popup and BuildMatchDisplay
 * for the game screen, and both store what they make in fields of the panel, the HUD and the emoji
 * manager. During play the level controller reaches the match through OnlineMatchLink. The server
 * and the forced connection have to be set beforehand, because the build reads them once.
 */
#include "online/OnlineScene.h"

#include "competitions/ChallengeManager.h"
#include "competitions/GiftHallManager.h"
#include "core/GameManager.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/realtime/RealtimeClient.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Template.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "online/AIPlyer.h"
#include "economy/ShopManager.h"
#include "online/EmojiManager.h"
#include "online/GameMode.h"
#include "online/OnlineAvatar.h"
#include "online/OnlineBot.h"
#include "online/OnlineNotices.h"
#include "online/OnlineShellPort.h"
#include "online/OnlineVorlenLuncher.h"
#include "online/OnlineWordPuzzleManager.h"
#include "online/UIEmoji.h"
#include "online/UI_OnlineCrosswordPanel.h"
#include "online/UI_OnlineGame.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/LevelCreator.h"
#include "puzzle/OnlineMatch.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/GameSceneParts.h"
#include "shell/PopupManager.h"
#include "shell/ShellGameplayHost.h"
#include "shell/ScrollMenu.h"
#include "shell/UIManager.h"

namespace online {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

std::string gServer = "nats://127.0.0.1:4222";
bool gForceConnection = false;

// ---- small builders ----
GameObject* Node(GameObject* parent, const std::string& name, Vec2 at = {}) {
  GameObject* o = GameObject::Create(name, parent);
  o->setLocalPosition(at);
  return o;
}
ui::Sprite* Sprite(GameObject* o, const std::string& name, Vec2 size, Color c, int depth) {
  auto* s = o->AddComponent<ui::Sprite>(name, size);
  s->setColor(c);
  s->setDepth(depth);
  return s;
}
ui::Label* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vec2 at, int depth,
                 Color c = Color::White()) {
  GameObject* o = Node(parent, name, at);
  auto* l = o->AddComponent<ui::Label>(text, size);
  l->setDepth(depth);
  l->setColor(c);
  // Suits the white default text; callers that write dark text on a light card set the outline to
  // Color::Clear().
  l->outlineColor = Color{0, 0, 0, 0.5f};
  l->setOverflow(ui::Label::Overflow::ResizeFreely);
  return l;
}
// Returns the node, not the Button component. The caption is passed as plain text and shaped here,
// so shaped text must not be given; null makes no caption. When there is one it is the node's
// first child, which EmojiSlots relies on.
GameObject* Button(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec2 at,
                   const char* caption, int depth, Color c, std::function<void()> onClick) {
  GameObject* o = Node(parent, name, at);
  Sprite(o, sprite, size, c, depth);
  o->AddComponent<ui::Collider>();
  auto* b = o->AddComponent<ui::Button>();
  if (caption) Label(o, "Caption", engine::text::Shape(caption), 30, {}, depth + 1);
  b->onClick.Add(std::move(onClick));
  return o;
}

constexpr Color kCardText{0.3f, 0.15f, 0.05f, 1};
constexpr Color kMe{0.3f, 0.7f, 1, 1};
constexpr Color kThem{1, 0.45f, 0.35f, 1};
// Where a player's dressed character stands, at `scale` of the game's model.
OnlineAvatar* CharacterViews(GameObject* parent, const std::string& name, Vec2 at, float scale, int depth) {
  // Scale and depth are set right away because OnlineAvatar reads them when it makes its copies on
  // first use; a later change does not reach copies already made.
  auto* a = Node(parent, name, at)->AddComponent<OnlineAvatar>();
  a->scale = scale;
  a->depth = depth;
  return a;
}

// What the level controller asks of the match, answered by the controller.
class OnlineMatchLink : public puzzle::OnlineMatch {
 public:
  // The controller is not owned. BuildOnlineScenePart sets its launcher, HUD and AI player before
  // making the link, which is why several calls below use them unchecked.
  explicit OnlineMatchLink(OnlineWordPuzzleManager* c) : c_(c) {}
  bool ai_Player() const override { return c_->ai_Player; }
  bool connection() const override { return c_->connection; }
  bool conected() const override { return c_->conected; }
  bool inRoom() const override { return client() && client()->InRoom(); }
  bool roomFull() const override { return c_->vorlenLuncher->roomFull(); }
  bool isMasterClient() const override { return client() && client()->IsMasterClient(); }
  int turnTime() const override { return c_->gameModeInfo.turnTime; }
  void TurnPass() override { c_->TurnPass(); }
  void OpponentTurnOverdue() override { c_->OpponentTurnOverdue(); }
  void SendChanges(const std::string& boardword) override { c_->SendChanges(boardword); }
  void UpdataProgress(bool mine) override {
    if (c_->ui_onlineGame) c_->ui_onlineGame->UpdataProgress(mine);
  }
  void ShowScores() override {
    if (c_->ui_onlineGame) c_->ui_onlineGame->ShowScores();
  }
  void EmojiInGameInitialize() override {
    if (c_->emojiManager) c_->emojiManager->InGameInitialize();
  }
  void BuyOnlineHint() override { c_->BuyOnlineHint(); }
  engine::Routine CalculateScore(bool turn, int newlyLit, bool hitObjective, puzzle::WordTilePtr lastTile) override {
    return c_->ui_onlineGame->CalculateScore(turn, newlyLit, hitObjective, std::move(lastTile));
  }
  void AI_Init() override { c_->AI_Player->Init(); }
  void AI_Turn(bool play) override { c_->AI_Player->AI_Turn(play); }
  // The greeting runs as a routine of the AI player, not of the level controller that asks for it.
  void AI_Hi() override { c_->AI_Player->StartRoutine(c_->AI_Player->AI_Hi()); }
  void AI_SetEmojiOn() override { c_->AI_Player->emojiOn = true; }
  void AI_SetHitObjective() override { AIPlyer::setHitObjective(true); }

 private:
  engine::realtime::RealtimeClient* client() const { return c_->vorlenLuncher->client.get(); }
  OnlineWordPuzzleManager* c_;
};

// Owns the link for as long as the scene lives.
struct OnlineSceneServices : engine::Component {
  std::unique_ptr<OnlineMatchLink> link;
  puzzle::WordPuzzleManager* wpm = nullptr;
  void OnDestroy() override {
    // The level controller holds a plain pointer, which would dangle once the link is freed with
    // this component. It is cleared only while it still points at this link, so a link installed
    // by someone else stays.
    if (wpm && wpm->onlineMatch == link.get()) wpm->onlineMatch = nullptr;
  }
};

std::vector<std::string> LoadAINames() {
  std::vector<std::string> names;
  try {
    const engine::Json list = engine::Json::parse(engine::Resources::LoadText("Online/AINames"));
    // Names read before a bad entry are kept, unlike in GameModeInfo::ParseList, which drops its
    // whole list.
    for (const auto& n : list.at("Items"))
      names.push_back(n.get<std::string>());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Online/AINames cannot be read: ") + e.what());
  }
  // The list returned is never empty, so a caller can pick a name without checking.
  if (names.empty()) names.push_back("Guest_7f3a");
  return names;
}

// ---- the lobby, the versus panel and the emoji shop, in the OnlineGame popup ----
// One slot per emoji the shop sells (the entries that do not come with the game), in `grid`.
void EmojiSlots(GameObject* grid, EmojiManager* em, std::vector<UIEmoji*>& into) {
  // Adds 1 for each emoji that is not a default one: a catalogue of 12 with 4 defaults gives 8
  // slots. Which emoji a slot sells is not set here.
  int nonDefault = 0;
  for (const auto& e : em->emojis) nonDefault += !e.isDefault;
  for (int i = 0; i < nonDefault; ++i) {
    GameObject* slot = Node(grid, "Slot" + std::to_string(i));
    Sprite(slot, "emoji_slot", {185, 135}, Color{1, 0.97f, 0.85f, 1}, 4);
    auto* u = slot->AddComponent<UIEmoji>();
    u->manager = em;
    auto* face = Label(slot, "Text", "", 26, {0, 35}, 6, kCardText);
    face->outlineColor = Color::Clear();
    u->costLbl = Label(slot, "Price", "", 26, {0, -5}, 6, Color{0.5f, 0.3f, 0.9f, 1});
    u->buyBtn = Button(slot, "Buy", "button_green", {120, 46}, {0, -42}, texts::kStake, 6, Color::White(), [u] { u->Buy(); });
    // Button needs some caption to create the label; child 0 is that label, and its text is
    // replaced here.
    u->buyBtn->child(0)->GetComponent<ui::Label>()->setText(engine::text::Shape("خرید"));
    into.push_back(u);
    // The face follows the slot's entry.
    struct Face : engine::Component {
      UIEmoji* u = nullptr;
      ui::Label* l = nullptr;
      std::string shown;
      void LateUpdate() override {
        // `shown` holds the plain text, not the shaped one. Storing the shaped text would make the
        // comparison fail in each frame and shape it again and again.
        if (u->emoji.text != shown) l->setText(engine::text::Shape(shown = u->emoji.text));
      }
    };
    auto* f = slot->AddComponent<Face>();
    f->u = u;
    f->l = face;
  }
}

// Fills the card of the OnlineGame popup with three views: the mode list, the emoji shop and the
// versus panel. The last two start hidden. The catalogue must be loaded already, since the shop
// makes its slots from em->emojis.
void BuildLobby(GameObject* card, OnlineWordPuzzleManager* c, UI_OnlineCrosswordPanel* p, EmojiManager* em) {
  if (auto* s = card->GetComponent<ui::Sprite>()) s->setSize({660, 1000});
  for (int i = 0; i < card->childCount(); ++i) {  // the shell's title and close button move to the top
    GameObject* ch = card->child(i);
    if (ch->name() == "Close") ch->setLocalPosition({290, 460});
    else if (ch->name() == "Name") ch->setLocalPosition({0, 440});
  }
  // The mode list: real-time cards on the right, turn-based on the left.
  GameObject* select = Node(card, "SelectGame");
  p->selectGamePanel = select;
  Label(select, "RealTimeTitle", engine::text::Shape(texts::kRealTime), 34, {155, 360}, 4, kCardText)->outlineColor =
      Color::Clear();
  Label(select, "TurnBaseTitle", engine::text::Shape(texts::kTurnBase), 34, {-155, 360}, 4, kCardText)->outlineColor =
      Color::Clear();
  for (int side = 0; side < 2; ++side) {
    GameObject* grid = Node(select, side == 0 ? "RealTimeGames" : "TurnBaseGames", {side == 0 ? 155.0f : -155.0f, 280});
    auto* g = grid->AddComponent<ui::Grid>();
    g->arrangement = ui::Grid::Arrangement::Vertical;
    g->cellHeight = 140;
    g->cellWidth = 300;
    (side == 0 ? p->realTimeGamesParent : p->turnBaseGamesParent) = grid;
  }
  // Runs for each card made from the template, so the labels start empty and GameMode receives
  // pointers to them. The click handler may hold `mode` as a plain pointer because it sits on the
  // same object as the button.
  p->cardTemplate = ui::Template("ModeCard", [c](GameObject& root) {
    Sprite(&root, "mode_card", {290, 125}, Color{0.95f, 0.8f, 0.55f, 1}, 4);
    root.AddComponent<ui::Collider>();
    auto* b = root.AddComponent<ui::Button>();
    auto* mode = root.AddComponent<GameMode>();
    mode->controller = c;
    mode->nameLbl = Label(&root, "Tier", "", 28, {0, 32}, 6, kCardText);
    mode->nameLbl->outlineColor = Color::Clear();
    Label(&root, "StakeCaption", engine::text::Shape(texts::kStake), 22, {70, -5}, 6, kCardText)->outlineColor = Color::Clear();
    mode->cost = Label(&root, "Cost", "", 28, {80, -38}, 6, Color{0.75f, 0.2f, 0.2f, 1});
    mode->costIcon = Sprite(Node(&root, "CostIcon", {25, -38}), "coin", {30, 30}, Color::White(), 6);
    Label(&root, "RewardCaption", engine::text::Shape(texts::kReward), 22, {-70, -5}, 6, kCardText)->outlineColor = Color::Clear();
    mode->rewardLbl = Label(&root, "Reward", "", 28, {-60, -38}, 6, Color{0.2f, 0.55f, 0.2f, 1});
    Sprite(Node(&root, "RewardIcon", {-115, -38}), "magic", {30, 30}, Color::White(), 6);
    b->onClick.Add([mode] { mode->StartGame(); });
  });
  // The emoji shop opens from the lobby.
  GameObject* shop = Node(card, "EmojiShop");
  shop->SetActive(false);
  Button(card, "EmojiShopButton", "button_emoji", {170, 64}, {-225, 440}, texts::kEmojiShop, 5,
         Color{0.55f, 0.5f, 0.95f, 1}, [shop, select, p, em] {
           // `open` is the state being entered. On closing, the mode list returns only if the
           // versus panel is not up; otherwise both would show at once. The panel is read through
           // `p` at click time because it does not exist yet when this handler is made.
           bool open = !shop->activeSelf();
           // The prices from the remote configuration as it stands now (it arrives after
           // the scene is built).
           if (open) em->ShopInitialize();
           shop->SetActive(open);
           select->SetActive(!open && !(p->startGamePanel && p->startGamePanel->activeSelf()));
         });
  GameObject* shopGrid = Node(shop, "Grid", {-200, 330});
  auto* sg = shopGrid->AddComponent<ui::Grid>();
  sg->maxPerLine = 3;
  sg->cellWidth = 200;
  sg->cellHeight = 150;
  em->lobbyEmojiGrid = shopGrid;
  EmojiSlots(shopGrid, em, em->lobbyEmoji);

  // The versus panel.
  GameObject* vs = Node(card, "StartGame");
  vs->SetActive(false);
  p->startGamePanel = vs;
  // `slot` is the address of a panel field, so the loop below can store each logo where the panel
  // looks for it. The five logos share one place and start hidden; showing two would overlap them.
  struct Tier {
    GameObject** slot;
    const char* name;
    Color color;
  };
  const Tier tiers[] = {{&p->WoddenRoom, "چوبی", {0.6f, 0.4f, 0.2f, 1}},
                        {&p->BrounzeRoom, "برنزی", {0.8f, 0.5f, 0.25f, 1}},
                        {&p->SilverRoom, "نقره‌ای", {0.75f, 0.78f, 0.82f, 1}},
                        {&p->GoldRoom, "طلایی", {0.95f, 0.8f, 0.25f, 1}},
                        {&p->PlatinumRoom, "پلاتینی", {0.6f, 0.85f, 0.9f, 1}}};
  for (const auto& t : tiers) {
    GameObject* logo = Node(vs, "Logo", {0, 360});
    Sprite(logo, "room_logo", {220, 90}, t.color, 4);
    Label(logo, "Name", engine::text::Shape(t.name), 34, {}, 5);
    logo->SetActive(false);
    *t.slot = logo;
  }
  Label(vs, "Versus", engine::text::Shape(texts::kVersus), 36, {0, 140}, 5, kCardText)->outlineColor = Color::Clear();
  // Side 0 is player 1, the local player, on the right in kMe; side 1 is the opponent on the left
  // in kThem. The match display uses the same convention, so swapping the sides means changing
  // both.
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? 170.0f : -170.0f;
    Color col = side == 0 ? kMe : kThem;
    Sprite(Node(vs, side == 0 ? "P1Card" : "P2Card", {x, 120}), "player_card", {230, 320}, col, 4);
    auto* views = CharacterViews(vs, side == 0 ? "P1Character" : "P2Character", {x, 140}, 0.9f, 5);
    (side == 0 ? p->p1Character : p->p2Character) = views;
    (side == 0 ? p->p1Name : p->p2Name) = Label(vs, side == 0 ? "P1Name" : "P2Name", "", 30, {x, 245}, 6);
    GameObject* magic = Node(vs, side == 0 ? "P1Magic" : "P2Magic", {x + 55, 20});
    Sprite(magic, "magic", {40, 40}, Color{0.6f, 0.4f, 1, 1}, 6);
    (side == 0 ? p->p1_magic : p->p2_magic) = magic;
    (side == 0 ? p->p1costLbl : p->p2costLbl) = Label(vs, side == 0 ? "P1Cost" : "P2Cost", "", 32, {x - 10, 20}, 6);
    GameObject* bubble = Node(vs, side == 0 ? "P1Rematch" : "P2Rematch", {x, -80});
    Sprite(bubble, "bubble", {200, 60}, Color{0.3f, 0.8f, 0.4f, 1}, 7);
    Label(bubble, "Text", engine::text::Shape(texts::kWantsRematch), 26, {}, 8);
    bubble->SetActive(false);
    (side == 0 ? p->p1_rematchObj : p->p2_rematchObj) = bubble;
  }
  p->p2_leaveObj = Node(vs, "P2Left", {-170, -80});
  Sprite(p->p2_leaveObj, "bubble", {200, 60}, Color{0.6f, 0.6f, 0.6f, 1}, 7);
  Label(p->p2_leaveObj, "Text", engine::text::Shape(texts::kOpponentLeft), 26, {}, 8);
  p->p2_leaveObj->SetActive(false);
  GameObject* pot = Node(vs, "Pot", {0, -160});
  Sprite(pot, "pot", {200, 90}, Color{0.55f, 0.4f, 0.95f, 1}, 4);
  p->colectMagicsLbl = Label(pot, "Magic", "0", 40, {}, 6);
  // The stake tokens: from each player's stake to the pot, the pot sparkling as they land.
  p->p1InstaiatePos = Node(vs, "P1StakeFrom", {170 + 55, 20});
  // Both start points lie on the stake icons above: x + 55 gives 225 for player 1 and -115 for
  // player 2, at height 20. Move them together with the icons.
  p->p2InstaiatePos = Node(vs, "P2StakeFrom", {-170 + 55, 20});
  p->destintion = pot;
  // Movement and scaling last the same 0.45 seconds, so they finish together. The end points of
  // the flight are not set here, as they differ for each player.
  p->costObj = ui::Template("StakeToken", [](GameObject& o) {
    Sprite(&o, "magic", {40, 40}, Color{0.6f, 0.4f, 1, 1}, 8);
    auto* move = o.AddComponent<ui::TweenPosition>();
    move->duration = 0.45f;
    move->method = ui::Tween::Method::EaseIn;
    o.AddComponent<ui::TweenScale>()->duration = 0.45f;
  });
  auto* sparkle = Node(pot, "Sparkle")->AddComponent<ui::ParticleEffect>();
  sparkle->playOnEnable = false;
  sparkle->burst = 10;
  sparkle->duration = 0.4f;
  p->magicParticle = sparkle;
  p->waitForPlayerObj = &Label(vs, "Searching", engine::text::Shape(texts::kSearching), 32, {0, -250}, 5, kCardText)->gameObject();
  p->waitForPlayerObj->GetComponent<ui::Label>()->outlineColor = Color::Clear();
  p->waitForPlayerSpriteObj = Node(vs, "Spinner", {0, -310});
  Sprite(p->waitForPlayerSpriteObj, "spinner", {60, 60}, Color{0.9f, 0.55f, 0.2f, 1}, 5);
  p->leaveBtn = Button(vs, "Leave", "button_red", {220, 80}, {-130, -380}, texts::kLeave, 5, Color::White(),
                       [p] { p->LeaveGame(); });
  p->rematchBtn = Button(vs, "Rematch", "button_green", {220, 80}, {130, -380}, texts::kRematch, 5, Color::White(),
                         [p] { p->RematchGame(); });
  p->rematchBtn->SetActive(false);
}

// ---- the match display on the game screen ----
void BuildMatchDisplay(GameObject* online, puzzle::WordPuzzleManager* wpm, UI_OnlineGame* g, EmojiManager* em) {
  // Needs the loaded emoji catalogue and wpm->host. Besides the HUD it fills in the level
  // controller's onlineBabyTuti.
  for (int side = 0; side < 2; ++side) {
    // Beside the turn banner (clear of it), each card ends under its player's clock; the
    // character at the inner end, name and count at the outer.
    float x = side == 0 ? 225.0f : -225.0f;
    float text = side == 0 ? 12.0f : -12.0f;
    GameObject* badge = Node(online, side == 0 ? "Player1" : "Player2", {x, 514});
    Sprite(badge, "player_badge", {140, 76}, side == 0 ? kMe : kThem, 29);
    (side == 0 ? g->player1Color : g->player2Color) = badge;
    (side == 0 ? g->p1Name : g->p2Name) = Label(badge, "Name", "", 20, {text, 17}, 32);
    (side == 0 ? g->p1Progress : g->p2Progress) = Label(badge, "Progress", "0", 28, {text, -16}, 32);
    // The sign flips with the side so that the characters face the middle: 225 - 46 = 179 and -225
    // + 46 = -179, while the texts sit further out at 237 and -237.
    auto* views = CharacterViews(badge, "Character", {side == 0 ? -46.0f : 46.0f, -2}, 0.36f, 31);
    (side == 0 ? g->p1Character : g->p2Character) = views;
  }
  g->comboTr = Node(online, "Combo");
  Sprite(g->comboTr, "combo_badge", {80, 50}, Color{1, 0.8f, 0.2f, 1}, 40);
  g->comboLbl = Label(g->comboTr, "Text", "", 30, {}, 41);
  g->comboTween = g->comboTr->AddComponent<ui::TweenScale>();
  g->comboTween->duration = 0.25f;
  g->comboTween->method = ui::Tween::Method::BounceOut;
  g->comboTr->SetActive(false);
  for (int side = 0; side < 2; ++side) {
    auto* sparkle = Node(side == 0 ? g->player1Color : g->player2Color, "ScoreParticle")->AddComponent<ui::ParticleEffect>();
    sparkle->playOnEnable = false;
    sparkle->burst = 8;
    sparkle->duration = 0.35f;
    (side == 0 ? g->p1ScoreParticle : g->p2ScoreParticle) = sparkle;
  }
  g->scoreShine = Label(online, "ScoreShine", "", 40, {}, 42, Color{0.3f, 0.85f, 0.4f, 1});
  g->scoreShine->gameObject().SetActive(false);
  // The online baby bird: its free uses this match.
  GameObject* birdPlace = nullptr;
  // A place that the panel already has under this name is reused; a new node is made only when
  // there is none.
  for (int i = 0; i < online->childCount(); ++i)
    if (online->child(i)->name() == "OnlineBabyTuti") birdPlace = online->child(i);
  // Above the paid hint's lamp, clear of it and of the board.
  if (!birdPlace) birdPlace = Node(online, "OnlineBabyTuti", {290, -40});
  g->onlineHintBtn = Button(birdPlace, "Bird", "bird_button", {90, 90}, {}, nullptr, 33, Color::White(), {});
  Sprite(Node(g->onlineHintBtn, "Body"), "bird", {52, 52}, Color{0.98f, 0.82f, 0.3f, 1}, 34);
  g->onlineHintCountLbl = Label(g->onlineHintBtn, "Count", "0", 26, {30, -30}, 35);
  g->onlineHintBtn->SetActive(false);
  // The match's own baby bird: its free uses reveal the cell the player taps.
  auto* bird = g->onlineHintBtn->AddComponent<puzzle::BabyTuti>();
  bird->online = true;
  bird->wordPuzzleManager = wpm;
  bird->host = wpm->host;
  bird->onlineB_hintCount = g->onlineHintCountLbl;
  wpm->onlineBabyTuti = bird;
  // Added here and not in the Button call above, because the handler needs the BabyTuti component,
  // which is put on that very button.
  g->onlineHintBtn->GetComponent<ui::Button>()->onClick.Add([bird] { bird->ActiveDeactive_Online_BabyHint(); });
  g->buyOnlineHint = wpm->buyOnlineHint;
  // End panel captions of a match.
  GameObject* end = wpm->EndGamePanels ? wpm->EndGamePanels : online;
  g->onlineText_Obj = &Label(end, "OnlineCaption", engine::text::Shape("رقابت آنلاین"), 40, {0, 385}, 120)->gameObject();
  g->onlineText_Obj->SetActive(false);
  g->evenPanelText_obj = &Label(end, "EvenText", engine::text::Shape(texts::kEven), 60, {0, 120}, 121)->gameObject();
  g->evenPanelText_obj->SetActive(false);
  g->resultLbl = Label(end, "Result", "", 64, {0, 115}, 121, Color{1, 0.9f, 0.4f, 1});
  g->resultLbl->gameObject().SetActive(false);

  // Emojis: the button, the picker above it, a balloon beside each player's card, the mute.
  em->chatObj = Button(online, "EmojiButton", "button_emoji", {90, 90}, {-290, -150}, nullptr, 33,
                       Color{0.55f, 0.5f, 0.95f, 1}, [em] { em->ToggleAllEmojis(true); });
  Label(em->chatObj, "Face", engine::text::Shape("؛)"), 36, {}, 34);
  // The picker stands on the screen above the button and grows upwards with the emojis the
  // player has (two to a row).
  em->p1_emojiGrid = Node(online, "EmojiPicker", {-140, -90});
  ui::Sprite* pickerBack = Sprite(Node(em->p1_emojiGrid, "Back"), "picker_back", {420, 360},
                                  Color{0.15f, 0.12f, 0.3f, 0.9f}, 43);
  pickerBack->gameObject().AddComponent<ui::Collider>();
  GameObject* cells = Node(em->p1_emojiGrid, "Cells");
  auto* grid = cells->AddComponent<ui::Grid>();
  grid->maxPerLine = 2;
  grid->cellWidth = 200;
  grid->cellHeight = 60;
  // Refits the background to the active children, two to a row; objects waiting to be destroyed
  // are still children and must not count. Five shown give (5 + 1) / 2 = 3 rows and a height of 3
  // * 60 + 34 = 214, so the back is centred at 107 and the cells start at 214 - 47 = 167. With
  // none shown one row remains, 94 high.
  grid->onReposition.Add([grid, pickerBack, cells] {
    int shown = 0;
    cells->ForEachChild([&shown](GameObject* o) { shown += o->activeSelf() && !o->destroyPending(); });
    const int rows = std::max(1, (shown + 1) / 2);
    const float height = rows * grid->cellHeight + 34;
    pickerBack->setSize({420, height});
    pickerBack->gameObject().setLocalPosition({0, height / 2});
    cells->setLocalPosition({-100, height - 47});
  });
  // One button per catalogue entry, in catalogue order, so p1_previewEmojis[i] belongs to
  // emojis[i]. The bot's greeting relies on that, and so does the index given to Select; skipping
  // an entry would shift the ones after it.
  for (size_t i = 0; i < em->emojis.size(); ++i) {
    int index = static_cast<int>(i);
    GameObject* b = Button(cells, "Emoji" + std::to_string(i), "emoji_button", {190, 54}, {}, nullptr, 44,
                           Color{0.3f, 0.25f, 0.55f, 1}, {});
    Label(b, "Text", engine::text::Shape(em->emojis[i].text), 24, {}, 45);
    auto* u = b->AddComponent<UIEmoji>();
    u->manager = em;
    u->index = index;
    b->GetComponent<ui::Button>()->onClick.Add([u, index] { u->Select(index); });
    em->p1_previewEmojis.push_back(u);
  }
  em->emptyEmoji = Node(cells, "Empty");
  em->p1_emojiGrid->SetActive(false);
  for (int side = 0; side < 2; ++side) {
    GameObject* balloon = Node(online, side == 0 ? "P1Balloon" : "P2Balloon", {side == 0 ? 210.0f : -210.0f, 440});
    Sprite(balloon, "balloon", {220, 70}, Color{1, 1, 1, 0.95f}, 46);
    // Each balloon holds a hidden face for every emoji, in the same order, so the catalogue index
    // finds the face here too.
    for (size_t i = 0; i < em->emojis.size(); ++i) {
      auto* face = Label(balloon, "Emoji" + std::to_string(i), engine::text::Shape(em->emojis[i].text), 28, {}, 47, kCardText);
      face->outlineColor = Color::Clear();
      face->gameObject().SetActive(false);
      (side == 0 ? em->p1_emojis : em->p2_emojis).push_back(&face->gameObject());
    }
    balloon->SetActive(false);
    (side == 0 ? em->p1_balloon : em->p2_balloon) = balloon;
  }
  // Hangs on player 2's card, so it moves and hides with the opponent's display.
  GameObject* mute = Button(g->player2Color, "Mute", "button_mute", {40, 40}, {-60, -52}, nullptr, 33,
                            Color{0.3f, 0.3f, 0.35f, 1}, [em] { em->MuteOtherPlayer(); });
  em->p2_mute = Node(mute, "Muted");
  Label(em->p2_mute, "Mark", "x", 30, {}, 35, Color{1, 0.3f, 0.3f, 1});
  em->p2_mute->SetActive(false);
}

}  // namespace

// Takes effect with the next scene built: the client and serverIsLocal are made from this value
// during the build, and a client that already exists keeps its server.
void SetRealtimeServer(const std::string& server) { gServer = server; }
const std::string& RealtimeServer() { return gServer; }
void ForceConnection(bool on) { gForceConnection = on; }

// The game screen's campaign corner (back to the season map, share the stuck level) is not
// offered during an online match: the season map would leave the match running in its room,
// and the two players' cards take that corner. The back key asks whether to leave the match.
struct CampaignCornerDuringMatch : engine::Component {
  OnlineWordPuzzleManager* controller = nullptr;
  std::vector<GameObject*> buttons;
  bool hidden = false;
  void LateUpdate() override {
    // Checked every frame. The board goes back only after the game screen is left, so it keeps its
    // match layout while the end panel still shows there. This stands before the early return
    // because leaving the screen can come later than the end of the match.
    const bool match = controller->inMatch();
    // The campaign's board takes its place back once the game screen is left.
    if (!match && controller->ui && controller->ui->currentState != shell::UIState::InGame)
      controller->FitBoardToMatch(false);
    // The buttons are touched only when a match starts or ends; setting them every frame would
    // override other code that shows or hides them.
    if (match == hidden) return;
    hidden = match;
    for (GameObject* b : buttons) b->SetActive(!match);
  }
};

// Adds the components first, links them to each other next, and builds the UI last, because the
// builders capture these pointers in click handlers. Without a game screen `wpm` is null, and the
// match link and match display are left out.
void BuildOnlineScenePart(shell::GameSceneContext& ctx) {
  GameObject* root = Node(ctx.hub, "Online");
  auto* c = root->AddComponent<OnlineWordPuzzleManager>();
  auto* vl = root->AddComponent<OnlineVorlenLuncher>();
  auto* ai = root->AddComponent<AIPlyer>();
  auto* panel = root->AddComponent<UI_OnlineCrosswordPanel>();
  auto* hud = root->AddComponent<UI_OnlineGame>();
  auto* em = root->AddComponent<EmojiManager>();
  auto* creator = root->AddComponent<puzzle::LevelCreator>();
  auto* services = root->AddComponent<OnlineSceneServices>();
  puzzle::WordPuzzleManager* wpm = ctx.screen ? ctx.screen->wordPuzzleManager : nullptr;

  c->AI_Player = ai;
  c->ui_onlineCrosswordPanel = panel;
  c->vorlenLuncher = vl;
  c->ui_onlineGame = hud;
  c->emojiManager = em;
  c->levelCreator = creator;
  c->gm = ctx.gm;
  c->ui = ctx.ui;
  c->wpm = wpm;
  c->host = ctx.host;
  c->tempGameconfig = engine::Resources::LoadText("Online/GameModes");
  // A won match counts toward challenge steps and earns gift-hall points under its tier's name
  // (the points help lists what each tier is worth).
  auto* points = ctx.hub ? ctx.hub->GetComponentInChildren<competitions::GiftHallManager>(true) : nullptr;
  auto* challenges = ctx.hub ? ctx.hub->GetComponentInChildren<competitions::ChallengeManager>(true) : nullptr;
  // Parsing has a side effect: each entry's cost and reward are written to the preferences, so at
  // every build the values of this list replace what was stored under the same names.
  for (const auto& m : GameModeInfo::ParseList(c->tempGameconfig)) {
    if (challenges) challenges->AddOnlineMode(m.modeName);
    if (points)
      points->AddPlace(m.modeName, std::string("برد ") + GameMode::TierName(m.modeName) + (m.turnBase() ? " نوبتی" : ""), 3);
  }
  c->aiNames = LoadAINames();
  c->connection = gForceConnection;
  // A test on the text alone, with no name lookup. The default server counts as local because it
  // contains "//127.", as do an empty setting and "local"; another machine on the same network
  // does not.
  c->serverIsLocal = gServer.empty() || gServer == "local" || gServer.find("//127.") != std::string::npos ||
                     gServer.find("//localhost") != std::string::npos;
  vl->controller = c;
  vl->client = engine::realtime::MakeRealtimeClient(gServer);
  vl->client->SetListener(vl);
  ai->controller = c;
  panel->controller = c;
  hud->controller = c;
  em->controller = c;
  // Loaded before any UI is built: the shop slots, the picker and the balloons are all made by
  // looping over em->emojis, and an empty list would leave them empty.
  em->emojis = EmojiManager::LoadCatalogue();
  em->Init();

  if (ctx.ui && ctx.ui->popupManager)
    if (auto* entry = ctx.ui->popupManager->Entry(shell::PopupType::OnlineGame); entry && entry->popup)
      BuildLobby(entry->popup->child(0), c, panel, em);
  // The shop's emoji section (its grid is the shop page's), filled when the shop starts.
  if (GameObject* grid = ctx.ui && ctx.ui->mainMenuPanel ? ctx.ui->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/CoinShop/ShopPanel/Emojis/Grid") : nullptr) {
    // A second set of slots beside the lobby's, kept in its own list. If the path finds no grid,
    // the lobby's shop is the only one.
    em->emojiShopGrid = grid;
    EmojiSlots(grid, em, em->shopEmoji);
  }
  if (auto* shop = ctx.gm ? dynamic_cast<economy::ShopManager*>(ctx.gm->shopManager) : nullptr) {
    // The shop keeps this callback and may outlive the emoji manager, so the lifetime token is
    // tested before `em` is used. The page callback below does the same.
    auto alive = em->lifetime();
    shop->emojiShopInitialize = [em, alive] {
      if (!alive.expired()) em->ShopInitialize();
    };
  }
  // Each arrival at the shop page shows the prices of the remote configuration as it stands
  // then (it comes from the server after the scene is built).
  if (shell::ScrollMenu* pager = ctx.ui ? ctx.ui->pager() : nullptr) {
    shell::ScrollMenu::Callbacks arrive;
    arrive.trigger = pager->shopPageNo;
    auto alive = em->lifetime();
    arrive.OnComplete.Add([em, alive] {
      if (!alive.expired()) em->ShopInitialize();
    });
    pager->callbacks.push_back(std::move(arrive));
  }
  // Comes after both grids are in place, so the lobby and the shop page are covered by one call.
  em->CreateAndUpdateShop();
  if (wpm) {
    services->link = std::make_unique<OnlineMatchLink>(c);
    services->wpm = wpm;
    // A plain pointer; `services` owns the link and takes the pointer back in its OnDestroy.
    wpm->onlineMatch = services->link.get();
    if (wpm->onlinePanel) BuildMatchDisplay(wpm->onlinePanel, wpm, hud, em);
    // Every letter tile gets the opponent's mark: a frame in the opponent's colour around it.
    if (wpm->board)
      wpm->board->letterTileTemplate.Adjust([](GameObject& root) {
        // Changes the template and not single tiles, so each tile made from it has its own mark.
        // The mark starts hidden, and the tile keeps both the node and its sprite. A root without
        // a BoardTile is left as it is.
        auto* tile = root.GetComponent<puzzle::BoardTile>();
        if (!tile) return;
        GameObject* mark = Node(&root, "Online");
        tile->onlineUIWidget = Sprite(mark, "tile_online", {66, 66}, kThem, 15);
        mark->SetActive(false);
        tile->onlineImage = mark;
      });
  }
  // Runs after BuildMatchDisplay has filled the emoji lists. The level controller can ask for it
  // again through EmojiInGameInitialize.
  em->InGameInitialize();
  if (ctx.ui && ctx.ui->gamePagePanel) {
    auto* corner = root->AddComponent<CampaignCornerDuringMatch>();
    corner->controller = c;
    for (const char* name : {"LevelsButton", "ShareButton"})
      if (GameObject* b = ctx.ui->gamePagePanel->Find(name)) corner->buttons.push_back(b);
  }

  // Without a mode no bot is added. The settings are copied, so a later SetOnlineBot does not
  // change a bot that is already running.
  if (!OnlineBot().mode.empty()) {
    auto* bot = root->AddComponent<OnlineBotPlayer>();
    bot->controller = c;
    bot->settings = OnlineBot();
  }

  // The main menu's online button starts the online mode.
  if (ctx.ui && ctx.ui->onlineBtnButton) {
    // Handlers already on the button are removed first; otherwise one tap would run them as well
    // as InitOnlineGame.
    ctx.ui->onlineBtnButton->onClick.Clear();
    ctx.ui->onlineBtnButton->onClick.Add([c] { c->InitOnlineGame(); });
  }

  // The shell's port list takes ownership of the port, which itself works on the controller,
  // launcher and panel of this scene.
  if (ctx.ui) ctx.ui->ports.Register(std::make_unique<OnlineShellPort>(c, vl, panel));
}

}  // namespace online
