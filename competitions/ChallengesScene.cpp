// The challenge, the gift hall, their popups, the main menu's two buttons and the gift-hall
// badge of the win panel, answering the shell through the competitions' port.
#include <memory>

#include "competitions/SavedCrosswords.h"
#include "competitions/ChallengeManager.h"
#include "competitions/CompetitionsScene.h"
#include "competitions/CompetitionsShellPort.h"
#include "competitions/DailyCrossword.h"
#include "competitions/GiftHallManager.h"
#include "competitions/SceneWidgets.h"
#include "competitions/UIChallenge.h"
#include "competitions/UIChallengeLevel.h"
#include "competitions/UIGiftHall.h"
#include "competitions/UIGiftHallLevel.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "core/Timer.h"
#include "economy/FreeCoin.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/LevelCreator.h"
#include "puzzle/PuzzleLevelStates.h"
#include "puzzle/WordPuzzleManager.h"
#include "services/NuvekServices.h"
#include "shell/GameSceneParts.h"
#include "shell/PopupManager.h"
#include "shell/ShellGameplayHost.h"
#include "shell/UIManager.h"

namespace competitions {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;
using namespace widgets;

namespace {

// These captions are stored unshaped. Those given to Text go through engine::text::Shape at the
// call, while those given to MakeButton and AddPlace are passed as they are, so keep that split
// when adding a caption.
constexpr const char* kUntilEnd = "تا پایان چالش";
constexpr const char* kUntilStart = "تا شروع چالش";
constexpr const char* kHallUntilEnd = "تا پایان تالار هدیه";
constexpr const char* kHallUntilStart = "تا شروع تالار هدیه";
constexpr const char* kLevel = "مرحله";
constexpr const char* kNew = "جدید";
constexpr const char* kStepDone = "مرحله چالش انجام شد!";
constexpr const char* kChallengeWon = "مرحله چالش را بردید";
constexpr const char* kVipTitle = "بلیت طلایی تالار هدیه";
constexpr const char* kVipText = "با بلیت طلایی هدیه های طلایی همه مرحله ها باز می شوند";
constexpr const char* kBuy = "خرید";
constexpr const char* kToman = "تومان";
constexpr const char* kVipButton = "هدیه طلایی";
constexpr const char* kPointsHelp = "امتیازها";
constexpr const char* kPointsTitle = "امتیاز هر کار";
constexpr const char* kWinLevel = "برد مرحله";
constexpr const char* kDaily = "جدول روزانه";
constexpr const char* kDailyExtra = "جدول روزانه اضافه";
constexpr const char* kGiftHallPoints = "امتیاز تالار هدیه";

constexpr Color kCardText{0.3f, 0.15f, 0.05f, 1};
constexpr Color kDarkText{0.15f, 0.07f, 0.02f, 1};    // on the bright main-menu buttons and gold
constexpr Color kAmountText{0.5f, 0.22f, 0.02f, 1};  // points on the light card
// Each id here is also the key of the icon maps and part of the sprite and node names. A reward
// whose item is not in this table gets no icon from the builders below.
const char* const kItems[] = {"coin", "b_hint", "m_hint", "hint_discount", "magic", "book", "spin", "cosmetic", "point"};

// Of the ids in kItems, "cosmetic" alone has no branch and takes the final colour, as would an id
// this chain does not know.
Color ItemColor(const std::string& item) {
  if (item == "coin") return {1, 0.85f, 0.1f, 1};
  if (item == "magic") return {0.7f, 0.4f, 1, 1};
  if (item == "b_hint") return {0.5f, 0.85f, 0.35f, 1};
  if (item == "m_hint") return {0.2f, 0.65f, 0.3f, 1};
  if (item == "hint_discount") return {0.95f, 0.4f, 0.3f, 1};
  if (item == "book") return {0.6f, 0.4f, 0.2f, 1};
  if (item == "spin") return {0.3f, 0.6f, 0.95f, 1};
  if (item == "point") return {1, 0.6f, 0.2f, 1};
  return {0.9f, 0.5f, 0.8f, 1};
}

// "coin" keeps its plain sprite name, while other ids get the prefix: "magic" becomes
// "reward_magic".
std::string ItemSprite(const std::string& item) { return item == "coin" ? "coin" : "reward_" + item; }

// Recolours the label on the child named "Caption". A button without that child, or whose child
// has no Label, is left as it is.
void DarkCaption(GameObject* button) {
  if (GameObject* c = button->Find("Caption"))
    if (auto* l = c->GetComponent<Label>()) l->setColor(kDarkText);
}

// The card is by convention the first child of the popup's object, so another child must not be
// put before it. The result is null when the manager, the entry, the popup or that child is
// missing; callers then skip the whole block and the widget pointers it would have set stay as
// they were.
GameObject* CardOf(shell::UIManager* ui, shell::PopupType kind) {
  if (!ui || !ui->popupManager) return nullptr;
  auto* e = ui->popupManager->Entry(kind);
  return e && e->popup && e->popup->childCount() > 0 ? e->popup->child(0) : nullptr;
}

// ---- the challenge ----

UIChallengeLevel* MakeChallengeRow(ScrollView* list, UIChallenge* screen, int step, bool mirrored) {
  // Flips x positions only, not the pictures: the icon sits at 225 and the rewards at -170 in a
  // normal row, at -225 and 170 in a mirrored one.
  const float side = mirrored ? -1.0f : 1.0f;
  // The first step at the bottom of the window, the last on top.
  const float bottom = -list->panel()->viewSize().y * 0.5f + screen->cellHeight * 0.5f;
  // Positions count up from the bottom edge of the view. With a view 350 high and cells of 96,
  // bottom is -175 + 48 = -127, so step 0 sits at -127, step 1 at -31 and step 2 at 65.
  GameObject* r = Node(&list->gameObject(), "Step" + std::to_string(step),
                       {0, bottom + screen->cellHeight * static_cast<float>(step)});
  auto* row = r->AddComponent<UIChallengeLevel>();
  Pic(r, "challenge_row", {520, 86}, Color{0.93f, 0.86f, 0.7f, 1}, 3);
  // The collider and the button sit on the row's root, so the whole row acts as the step's button
  // and not just its icon.
  r->AddComponent<Collider>();
  row->stepBtn = r->AddComponent<Button>();
  row->currentLevelShine = Node(r, "Shine");
  Pic(row->currentLevelShine, "shine", {534, 98}, Color{1, 0.9f, 0.3f, 0.8f}, 2);
  row->challengeIcon = Node(r, "Icon", {side * 225, 0});
  Pic(row->challengeIcon, "challenge_step", {64, 64}, Color{0.6f, 0.25f, 0.05f, 1}, 4);
  Text(row->challengeIcon, "Number", std::to_string(step + 1), 30, {}, 5);
  row->levelName_lbl = Text(r, "Name", "", 28, {side * 90, 18}, 5, kCardText);
  row->description_obj = Node(r, "Description", {side * 90, -20});
  row->levelDescription_lbl = Text(row->description_obj, "Text", "", 20, {}, 5, kCardText);
  row->levelProgressLbl = Text(r, "Progress", "", 24, {-side * 60, -20}, 5, Color{0.1f, 0.32f, 0.1f, 1});
  row->reward_obj = Node(r, "Rewards", {-side * 170, 8});
  // One hidden icon is made per item, and they lie on the same spot. Whoever fills the row has to
  // switch on the one that matches the reward, found by its id in rewardIcons.
  for (const char* item : kItems) {
    GameObject* icon = Node(row->reward_obj, item);
    Pic(icon, ItemSprite(item), {48, 48}, ItemColor(item), 5);
    icon->SetActive(false);
    row->rewardIcons[item] = icon;
  }
  row->reward_lbl = Text(row->reward_obj, "Amount", "", 22, {0, -34}, 6, kCardText);
  row->rewardParticle = Node(r, "RewardGlow", {-side * 170, 8});
  Pic(row->rewardParticle, "glow", {70, 70}, Color{1, 1, 0.6f, 0.5f}, 4);
  row->levelDone = Node(r, "Done", {-side * 170, 0});
  Pic(row->levelDone, "check", {56, 56}, Color{0.3f, 0.75f, 0.3f, 1}, 6);
  // The check mark and the burst start hidden, while the shine and the reward glow are left active
  // here. Code that fills a row must therefore set the shine and glow explicitly if they are not
  // wanted.
  row->levelDone->SetActive(false);
  row->levelActiveate = Node(r, "Burst", {-side * 170, 0});
  Pic(row->levelActiveate, "burst", {90, 90}, Color{1, 0.95f, 0.5f, 0.7f}, 7);
  row->levelActiveate->SetActive(false);
  DragsList(r, list);
  return row;
}

// Fills the screen's callbacks and widget pointers from whichever popups, menu button and UI root
// exist. Each block stands alone, so a missing popup leaves its own pointers unset without
// stopping the rest. The callbacks copy the raw ui and timeManager pointers instead of capturing
// ctx, so they do not need ctx after the build, but those two objects must be alive when a
// callback runs.
void BuildChallenge(shell::GameSceneContext& ctx, ChallengeManager* cm, UIChallenge* screen) {
  shell::UIManager* ui = ctx.ui;
  screen->challengeManager = cm;
  screen->closeTopPopup = [ui] {
    if (ui && ui->popupManager) ui->popupManager->ClosePopup(true);
  };
  // The free-coin page's invite: the share card of the free-coin zone and its progress.
  screen->shareInvite = [] {
    // The instance is looked up at each call, not at build time, so the free-coin page may be
    // created later; until it exists an invite does nothing.
    if (auto* freeCoin = economy::FreeCoin::instance) {
      freeCoin->ShareInviteCode(0);
      freeCoin->SetInviteProgressbar();
    }
  };
  // Does nothing while the popup is already open, so a repeated request does not open it a second
  // time.
  screen->openChallenge = [ui] {
    if (ui && ui->popupManager && !ui->popupManager->IsOpen(shell::PopupType::challenge))
      ui->popupManager->OpenPopup(shell::PopupType::challenge);
  };
  screen->openWaitChallenge = [ui] {
    if (ui && ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::waitChallenge);
  };
  core::TimeManager* tm = ctx.timeManager;
  screen->scheduleStartNotification = [tm](int seconds) {
    if (!tm) return;
    // The settings are read when the timer is scheduled, so texts that arrive after the scene was
    // built are still used. Without settings the title and the message are passed as nullopt and
    // the timer is added all the same.
    auto* s = services::NuvekServices::setting();
    // Both time arguments get the same sum: a start 3600 seconds away gives 3600 + 39600 = 43200.
    core::Timer t("StartChallenge", seconds + 39600, seconds + 39600,
                  s ? std::optional<std::string>(s->StartChallenge_Title) : std::nullopt,
                  s ? std::optional<std::string>(s->StartChallenge_Msg) : std::nullopt, false, std::nullopt);
    tm->AddTimer(t);
  };
  if (GameObject* card = CardOf(ui, shell::PopupType::challenge)) {
    screen->challengePageNameLbl = Text(card, "Name", "", 34, {0, 225}, 4, kCardText);
    screen->challengeDescriptionLbl = Text(card, "Description", "", 22, {0, 190}, 4, kCardText);
    Text(card, "UntilEndCaption", engine::text::Shape(kUntilEnd), 22, {90, 155}, 4, kCardText);
    screen->untillEnd = Text(card, "UntilEnd", "", 26, {-90, 155}, 4, Color{0.7f, 0.2f, 0.1f, 1});
    // MakeChallengeRow reads this height to place its rows, so it has to be set before makeRow is
    // first called. The row picture is 86 high, which leaves a gap of 10 between neighbours, and
    // the 350 high window shows between three and four steps.
    screen->cellHeight = 96;
    ScrollView* ladder = ScrollList(card, "Ladder", {0, -55}, {560, 350});
    // The grid is the scroll list's own object, the same one that MakeChallengeRow hangs its rows
    // under.
    screen->grid = &ladder->gameObject();
    screen->makeRow = [screen, ladder](int step, bool mirrored) { return MakeChallengeRow(ladder, screen, step, mirrored); };
    // The index is checked against the rows made so far, so -1, an index past the last step, or a
    // call on an empty ladder is ignored.
    screen->scrollToRow = [screen, ladder](int row) {
      if (row >= 0 && row < static_cast<int>(screen->chalenges.size()))
        ScrollIntoView(ladder, &screen->chalenges[static_cast<size_t>(row)]->gameObject());
    };
    // The bar is anchored at its left end: starting at -250 with a width of 500 it reaches 250,
    // centred on the card. The fill needs the same left pivot as the frame, otherwise it would not
    // start at the frame's edge.
    GameObject* bar = Node(card, "Progress", {-250, -248});
    Pic(bar, "bar_frame", {500, 16}, Color{0.2f, 0.15f, 0.1f, 0.5f}, 3)->setPivot(Pivot::Left);
    auto* fill = Pic(Node(bar, "Fill"), "bar_fill", {500, 12}, Color{0.95f, 0.6f, 0.2f, 1}, 4);
    fill->setPivot(Pivot::Left);
    screen->progressbar = bar->AddComponent<ProgressBar>();
    screen->progressbar->foreground = fill;
    // The button is made with no text and no click handler. Its caption is the separate label
    // below, kept in startChallenge_lbl so that the screen can change the wording.
    screen->startChallenge_btn = MakeButton(card, "Action", "button_green", {280, 80}, {0, -295}, "", 4,
                                            Color{0.35f, 0.8f, 0.35f, 1}, {});
    screen->startChallenge_lbl = Text(&screen->startChallenge_btn->gameObject(), "Caption", "", 30, {}, 5);
    GameObject* won = Node(card, "Won");
    OverLists(won);  // the won reward shows over the ladder
    // Each won reward pops in.
    auto* pop = won->AddComponent<TweenScale>();
    // The tween sits on the parent of the icons, so a single one serves whichever reward icon is
    // switched on. It goes from 0.4 to full size in 0.45 seconds.
    pop->from = {0.4f, 0.4f};
    pop->to = {1, 1};
    pop->duration = 0.45f;
    pop->method = Tween::Method::BounceOut;
    screen->rewardPlayTween = won->AddComponent<TweenGroup>();
    for (const char* item : kItems) {
      GameObject* icon = Node(won, std::string("Won_") + item, {0, 60});
      Pic(icon, ItemSprite(item), {110, 110}, ItemColor(item), 12);
      icon->SetActive(false);
      screen->rewardIcons[item] = icon;
    }
  }
  if (GameObject* card = CardOf(ui, shell::PopupType::waitChallenge)) {
    screen->challengeNameLbl = Text(card, "Name", "", 34, {0, 120}, 4, kCardText);
    Text(card, "UntilStartCaption", engine::text::Shape(kUntilStart), 28, {0, 30}, 4, kCardText);
    screen->challengeUntillStart = Text(card, "UntilStart", "", 40, {0, -40}, 4, Color{0.7f, 0.2f, 0.1f, 1});
  }
  if (GameObject* card = CardOf(ui, shell::PopupType::ChallengeDescription))
    screen->challengeDescriptionNameLbl = Text(card, "Name", "", 32, {0, 150}, 4, kCardText);
  if (ui && ui->ChallengeBtn) {
    GameObject* b = ui->ChallengeBtn;
    // Both fields point to the same object, so hiding or showing the button through one also
    // affects the other.
    screen->challengeBtn = b;
    screen->challenge_btn = b;
    // "New" and the step number share the position (0, 5). They would overlap if shown together,
    // so "New" starts hidden and the two have to be switched in turn.
    screen->challengeBtn_Wordlbl = Node(b, "New", {0, 5});
    Text(screen->challengeBtn_Wordlbl, "Text", engine::text::Shape(kNew), 22, {}, 26, kDarkText);
    screen->challengeBtn_Wordlbl->SetActive(false);
    screen->challengeBtn_Numlbl = Text(b, "Steps", "", 26, {0, 5}, 26, kDarkText);
    screen->challengeBtn_Timerlbl = Text(b, "StartTimer", "", 18, {0, -25}, 26, kDarkText);
  }
  // The in-game notice of a completed step, above the screens and below the popups.
  if (ctx.uiRoot) {
    GameObject* notice = Node(ctx.uiRoot, "ChallengeNotice");
    notice->AddComponent<Panel>(95);
    GameObject* band = Node(notice, "Band", {0, 420});
    Pic(band, "notice_band", {560, 90}, Color{0.2f, 0.55f, 0.3f, 0.92f}, 1);
    Text(band, "Title", engine::text::Shape(kStepDone), 28, {0, 18}, 2);
    screen->challengeCompleteLbl = Text(band, "Step", "", 22, {0, -20}, 2);
    screen->challengeCompletePanel = notice;
    // The panel, band and labels hang under this one object, so switching it on or off shows or
    // hides the complete notice.
    notice->SetActive(false);
  }
}

// ---- the gift hall ----

UIGiftHallLevel* MakeGiftHallRow(ScrollView* list, UIGiftHall* hall, int level) {
  // Level 0 at the bottom of the window, the later ones above it.
  const float bottom = -list->panel()->viewSize().y * 0.5f + hall->cellHeight * 0.5f;
  // Same upward placing as the challenge ladder. With a view 340 high and cells of 105, bottom is
  // -170 + 52.5 = -117.5, so level 0 sits there, level 1 at -12.5 and level 2 at 92.5.
  GameObject* r = Node(&list->gameObject(), "Level" + std::to_string(level),
                       {0, bottom + hall->cellHeight * static_cast<float>(level)});
  auto* row = r->AddComponent<UIGiftHallLevel>();
  // The two halves meet without overlapping: the normal one is 250 wide around -140 and ends at
  // -15, where the golden one, 290 wide around 130, begins. Change a width and its centre
  // together.
  row->normalBaclground = Pic(Node(r, "Normal", {-140, 0}), "gift_normal", {250, 96}, Color{0.6f, 0.6f, 0.6f, 1}, 3);
  row->goldenBaclground = Pic(Node(r, "Golden", {130, 0}), "gift_golden", {290, 96}, Color{0.5f, 0.45f, 0.35f, 1}, 3);
  Text(r, "Number", std::to_string(level + 1), 30, {-245, 20}, 5, kCardText);
  GameObject* bar = Node(r, "Bar", {-255, -38});
  Pic(bar, "bar_frame", {510, 10}, Color{0.2f, 0.15f, 0.1f, 0.4f}, 4)->setPivot(Pivot::Left);
  auto* fill = Pic(Node(bar, "Fill"), "bar_fill", {510, 8}, Color{0.95f, 0.6f, 0.2f, 1}, 5);
  fill->setPivot(Pivot::Left);
  row->progressbar = bar->AddComponent<ProgressBar>();
  row->progressbar->foreground = fill;
  for (const char* item : kItems) {
    if (std::string(item) == "point") continue;  // not a gift
    // The click handlers below run long after this loop, so they capture their own copy of the id,
    // along with the row pointer.
    const std::string it = item;
    for (bool golden : {false, true}) {
      // A row gets a normal and a golden button for each of the eight gift items, sixteen in
      // total. The buttons of one side lie on the same spot and stay hidden until a level's gift
      // picks its slot by item id.
      Button* b = MakeButton(r, std::string(golden ? "Golden_" : "Normal_") + item, ItemSprite(item), {62, 62},
                             {golden ? 60.0f : -140.0f, 6}, "", 6, ItemColor(item), {});
      if (golden) b->onClick.Add([row, it] { row->CollectGoldenGift(it); });
      else b->onClick.Add([row, it] { row->CollectGift(it); });
      UIGiftHallLevel::GiftSlot slot;
      slot.button = b;
      slot.amountLbl = Text(&b->gameObject(), "Amount", "", 20, {0, -30}, 8);
      slot.amountLbl->outlineColor = Color{0.1f, 0.05f, 0.02f, 0.9f};  // over any item's colour
      slot.collectAnimation = Node(&b->gameObject(), "Taken");
      Pic(slot.collectAnimation, "check", {40, 40}, Color{0.3f, 0.75f, 0.3f, 1}, 9);
      slot.collectAnimation->SetActive(false);
      // Only golden gifts carry a lock, so code that walks over both maps must expect slot.lock to
      // be unset in the normal ones.
      if (golden) {
        slot.lock = Node(&b->gameObject(), "Lock");
        Pic(slot.lock, "lock", {34, 34}, Color{0.25f, 0.25f, 0.3f, 1}, 9);
      }
      b->gameObject().SetActive(false);
      (golden ? row->golden : row->normal)[it] = slot;
    }
  }
  // The row's drag area, under its gifts (which drag the list too).
  GameObject* area = Node(r, "DragArea");
  // The area is as high as a cell, so the areas of neighbouring rows touch and a drag can start
  // between two rows. Depth 2 keeps it under the backgrounds at 3 and the gift buttons at 6, which
  // would otherwise lose their touches to it.
  area->AddComponent<Widget>(Vec2{560, hall->cellHeight})->setDepth(2);
  area->AddComponent<Collider>();
  // Called after the gift buttons and the drag area have been added, so that they are already
  // under the row at this point.
  DragsList(r, list);
  return row;
}

// Wires two components at once: hall gets the popups and the menu button, points gets the list of
// activities and the win panel's badge. The activities are added only when the gift hall popup
// exists, and the badge only when the puzzle screen has a win panel.
void BuildGiftHall(shell::GameSceneContext& ctx, ChallengeManager* cm, UIGiftHall* hall, GiftHallManager* points) {
  shell::UIManager* ui = ctx.ui;
  hall->challengeManager = cm;
  hall->openGiftHall = [ui] {
    if (ui && ui->popupManager && !ui->popupManager->IsOpen(shell::PopupType::giftHall))
      ui->popupManager->OpenPopup(shell::PopupType::giftHall);
  };
  hall->openWaitGiftHall = [ui] {
    if (ui && ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::waitGiftHall);
  };
  core::TimeManager* tm = ctx.timeManager;
  hall->scheduleStartNotification = [tm](int seconds) {
    if (!tm) return;
    auto* s = services::NuvekServices::setting();
    // The timer has its own name, "StartGiftHall", which keeps it distinct from the
    // "StartChallenge" timer when both events are waiting to start.
    core::Timer t("StartGiftHall", seconds + 39600, seconds + 39600,
                  s ? std::optional<std::string>(s->StartGiftHall_Title) : std::nullopt,
                  s ? std::optional<std::string>(s->StartStartGiftHall_Msg) : std::nullopt, false, std::nullopt);
    tm->AddTimer(t);
  };
  if (GameObject* card = CardOf(ui, shell::PopupType::giftHall)) {
    hall->giftHallNameLbl = Text(card, "Name", "", 34, {0, 225}, 4, kCardText);
    hall->giftHallDescriptionLbl = Text(card, "Description", "", 20, {0, 192}, 4, kCardText);
    Text(card, "LevelCaption", engine::text::Shape(kLevel), 22, {230, 165}, 4, kCardText);
    hall->giftHall_LvlNumlbl = Text(card, "Level", "", 34, {230, 130}, 4, kCardText);
    hall->pointProgressLbl = Text(card, "Points", "", 18, {-235, 165}, 4, kAmountText);
    Text(card, "UntilEndCaption", engine::text::Shape(kHallUntilEnd), 20, {0, 160}, 4, kCardText);
    hall->gifttHallTimer = Text(card, "UntilEnd", "", 26, {0, 128}, 4, Color{0.7f, 0.2f, 0.1f, 1});
    // Read by MakeGiftHallRow for both the row position and the drag area, so it must be set
    // before makeRow is first called.
    hall->cellHeight = 105;
    ScrollView* list = ScrollList(card, "Levels", {0, -75}, {580, 340});
    hall->giftHallScrollPanel = list;
    hall->makeRow = [list, hall](int level) { return MakeGiftHallRow(list, hall, level); };
    // Ignores an index outside the rows built so far, which also covers a call before the levels
    // are made.
    hall->scrollToRow = [hall, list](int row) {
      if (row >= 0 && row < static_cast<int>(hall->halls.size())) ScrollIntoView(list, &hall->halls[static_cast<size_t>(row)]->gameObject());
    };
    // The arrow binds tighter than the ampersand, so this takes the address of the button's game
    // object and not of the Button itself.
    hall->buyVIP_btn = &MakeButton(card, "BuyVip", "button_gold", {220, 70}, {-150, -295}, kVipButton, 6,
                                   Color{1, 0.75f, 0.1f, 1}, [hall] { hall->Open_Buy_VIP(); })
                            ->gameObject();
    DarkCaption(hall->buyVIP_btn);
    // What each activity is worth.
    GameObject* help = Node(card, "PointsHelp");
    OverLists(help);
    Pic(help, "popup_card", {540, 520}, Color{0.98f, 0.94f, 0.86f, 1}, 20);
    // Gives the sheet a collider of its own, so that it takes touches itself and not just its
    // close button.
    help->AddComponent<Collider>();
    Text(help, "Title", engine::text::Shape(kPointsTitle), 32, {0, 210}, 21, kCardText);
    // The activities in a list: the online tiers add theirs when the online mode is built.
    points->placesList = ScrollList(help, "Activities", {0, -5}, {500, 350});
    // placesList is assigned first so that the places have a list to go into. The last argument is
    // the worth of the activity: 1 for a won level, 2 for each daily crossword.
    points->AddPlace("win_level", kWinLevel, 1);
    // Yields the ids daily_crossword_1 to daily_crossword_5, with the same number after the
    // caption. The ids are keys, so changing their form here means changing it wherever points are
    // reported under them.
    for (int i = 1; i <= 5; ++i)
      points->AddPlace("daily_crossword_" + std::to_string(i), std::string(kDaily) + " " + std::to_string(i), 2);
    points->AddPlace("daily_crossword_extra", kDailyExtra, 2);
    MakeButton(help, "Close", "button_green", {200, 64}, {0, -220}, "\u2714", 21, Color{0.35f, 0.8f, 0.35f, 1},
               [help] { help->SetActive(false); });
    // The sheet is built once and hidden. Its two buttons merely switch it on and off, so places
    // added later are still there when it opens again.
    help->SetActive(false);
    MakeButton(card, "PointsHelpButton", "button_blue", {200, 70}, {150, -295}, kPointsHelp, 6,
               Color{0.15f, 0.35f, 0.7f, 1}, [help] { help->SetActive(true); });
    // The VIP pass.
    GameObject* vip = Node(card, "VipPanel");
    OverLists(vip);
    Pic(vip, "popup_card", {560, 560}, Color{0.2f, 0.15f, 0.1f, 0.97f}, 30);
    vip->AddComponent<Collider>();
    Text(vip, "Title", engine::text::Shape(kVipTitle), 32, {0, 200}, 31, Color{1, 0.8f, 0.2f, 1});
    Text(vip, "Text", engine::text::Shape(kVipText), 22, {0, 120}, 31);
    hall->gifttHall_VIP_Timer = Text(vip, "Timer", "", 26, {0, 50}, 31, Color{1, 0.6f, 0.4f, 1});
    // A shop price, as the shop's own tiles show it (the pass is bought through the shop).
    hall->vipCost = Text(vip, "Price", "", 34, {40, -30}, 31, Color{1, 0.9f, 0.4f, 1});
    Text(vip, "Currency", engine::text::Shape(kToman), 24, {-70, -30}, 31, Color{1, 0.9f, 0.4f, 1});
    DarkCaption(&MakeButton(vip, "Buy", "button_gold", {240, 80}, {0, -140}, kBuy, 31, Color{1, 0.75f, 0.1f, 1},
                            [hall] { hall->Buy_VIP(); })
                     ->gameObject());
    // Closing goes through the hall, unlike the help sheet, whose button hides its node directly.
    // Hiding the VIP panel from elsewhere would bypass CloseVIP.
    MakeButton(vip, "Close", "button_close", {70, 70}, {240, 240}, "X", 31, Color{0.85f, 0.3f, 0.3f, 1},
               [hall] { hall->CloseVIP(); });
    hall->vipPanel = vip;
    hall->vip_tweenAlpha = vip->AddComponent<TweenAlpha>();
    // The fade acts on the Panel found on this node, and no line here adds one by name. The lookup
    // must therefore stay after the set-up of the node, OverLists included.
    hall->vip_tweenAlpha->target = vip->GetComponent<Panel>();
    hall->vip_tweenAlpha->from = 0;
    hall->vip_tweenAlpha->to = 1;
    hall->vip_tweenAlpha->duration = 0.25f;
    vip->SetActive(false);
  }
  if (GameObject* card = CardOf(ui, shell::PopupType::waitGiftHall)) {
    Text(card, "UntilStartCaption", engine::text::Shape(kHallUntilStart), 28, {0, 30}, 4, kCardText);
    hall->gifttHallWaitTimer = Text(card, "UntilStart", "", 40, {0, -40}, 4, Color{0.7f, 0.2f, 0.1f, 1});
  }
  if (ui && ui->giftHallBtn) {
    GameObject* b = ui->giftHallBtn;
    hall->giftHalleBtn = b;
    hall->giftHallBtn_LvlNumlbl = Text(b, "Level", "", 24, {0, 5}, 26, kDarkText);
    hall->shine1 = Node(b, "Shine1", {40, 40});
    Pic(hall->shine1, "star", {30, 30}, Color{1, 1, 0.5f, 1}, 26);
    hall->shine2 = Node(b, "Shine2", {-40, 40});
    Pic(hall->shine2, "star", {24, 24}, Color{1, 1, 0.5f, 1}, 26);
    hall->shine1->SetActive(false);
    hall->shine2->SetActive(false);
  }
  // The badge of the win panel.
  puzzle::WordPuzzleManager* wpm = ctx.screen ? ctx.screen->wordPuzzleManager : nullptr;
  // The badge and the challenge text are children of the puzzle's win panel, so they appear only
  // while that panel does. Both start hidden. Without a puzzle screen or a win panel, pointLbl,
  // pointPlaceLbl and the other badge pointers are not set here.
  if (wpm && wpm->winPanel) {
    GameObject* badge = Node(wpm->winPanel, "GiftHallPoints", {0, -95});
    Pic(badge, "gifthall_badge", {300, 70}, Color{1, 0.75f, 0.3f, 1}, 5);
    Text(badge, "Caption", engine::text::Shape(kGiftHallPoints), 20, {60, 14}, 6, kCardText);
    points->pointLbl = Text(badge, "Added", "", 28, {-100, 0}, 6, kCardText);
    points->pointPlaceLbl = Text(badge, "Place", "", 24, {60, -16}, 6, kCardText);
    points->getPointParticle = Node(badge, "Burst", {-100, 0});
    Pic(points->getPointParticle, "burst", {60, 60}, Color{1, 1, 0.6f, 0.6f}, 5);
    points->getPoint = badge;
    badge->SetActive(false);
    wpm->ChallengeText_Obj = Node(wpm->winPanel, "ChallengeText", {0, 20});
    Text(wpm->ChallengeText_Obj, "Text", engine::text::Shape(kChallengeWon), 36, {}, 4, kCardText);
    wpm->ChallengeText_Obj->SetActive(false);
  }
}

}  // namespace

// Creates the components, links them, builds their widgets and only then connects the saved state,
// the puzzle and the shell. Outside callers thus get no hook into the managers before the managers
// know each other.
void BuildChallengesAndGiftHall(shell::GameSceneContext& ctx) {
  shell::UIManager* ui = ctx.ui;
  GameObject* root = Node(ctx.hub, "Challenges");
  // The managers, both screens and the level creator share this one object, so the raw pointers
  // between them stay valid for as long as root lives.
  auto* cm = root->AddComponent<ChallengeManager>();
  auto* points = root->AddComponent<GiftHallManager>();
  auto* screen = root->AddComponent<UIChallenge>();
  auto* hall = root->AddComponent<UIGiftHall>();
  cm->LevelCreator = root->AddComponent<puzzle::LevelCreator>();
  cm->giftHallManager = points;
  cm->challengeUI = screen;
  cm->uIGiftHall = hall;
  cm->ui = ui;
  cm->host = ctx.host;
  cm->wordPuzzleManager = ctx.screen ? ctx.screen->wordPuzzleManager : nullptr;
  // The instance is copied once, so the daily crossword must have been created before this
  // function runs; one created later would not be picked up here.
  cm->dailyCrossword = DailyCrossword::instance;
  points->challengeManager = cm;
  BuildChallenge(ctx, cm, screen);
  BuildGiftHall(ctx, cm, hall, points);
  BuildEventsAndInbox(ctx);
  // The saved level state keeps the challenge crossword in play.
  if (ctx.gm && ctx.gm->gameData)
    if (auto* states = dynamic_cast<puzzle::PuzzleLevelStates*>(ctx.gm->gameData->puzzles)) {
      // The level states own the adapter, but the adapter is given a raw pointer to cm, so it must
      // not be used once the manager is gone.
      states->challengeCrossword = std::make_unique<ChallengeSavedCrossword>(cm);
    }
  puzzle::WordPuzzleManager* wpm = cm->wordPuzzleManager;
  if (wpm) {
    // Reads the field at each call, so the puzzle sees the current time value and not the one at
    // build time.
    wpm->challengeTime = [cm] { return cm->challenge_time; };
    wpm->challengeSetAside = [cm](const std::shared_ptr<puzzle::Level>& current) {
      // The copy has to come before the clearing: current may be the very object that
      // challengeCrossword holds, and emptying its board words first would set aside an empty
      // board. current is dereferenced unchecked, so the caller must pass a level.
      cm->challengeCrossword_Temp = std::make_shared<puzzle::Level>(*current);
      if (cm->challengeCrossword) cm->challengeCrossword->boardWords = {};
    };
    // Returns null when nothing was set aside. Otherwise a new Level is copied from the one set
    // aside, and the manager and the caller share it, so progress made by one is seen by the
    // other. The set-aside level is kept, so a second call starts again from the same stored copy.
    wpm->challengeRestore = [cm]() -> std::shared_ptr<puzzle::Level> {
      if (!cm->challengeCrossword_Temp) return nullptr;
      cm->challengeCrossword = std::make_shared<puzzle::Level>(*cm->challengeCrossword_Temp);
      return cm->challengeCrossword;
    };
  }

  // Comes last, when the managers and their widgets are complete, since the shell can call in from
  // here on. The raw pointers are handed over together with root's lifetime, because they are
  // valid only while root exists. Without a port for this ui the step is skipped.
  if (auto* port = CompetitionsShellPort::Of(ui))
    port->Answer(CompetitionsShellPort::Events{cm, points, hall, ui, root->lifetime()});
}

}  // namespace competitions
