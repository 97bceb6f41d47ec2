/*
 * Builds the objects of the daily crossword and the leaderboards and wires them into the shell,
 * the story and the clock. BuildDailyAndLeaderboards is the entry: it puts the three logic
 * components on one root object, links them to each other, then hangs widgets on the popup cards,
 * the game page and the main menu page that already exist. The widgets are handed over as plain
 * pointers in the components' fields, and taps come back through lambdas that call those
 * components. Missing parts of the interface are skipped, so the links between components are made
 * before the widgets and do not depend on them.
 */
#include "competitions/CompetitionsScene.h"

#include "competitions/SavedCrosswords.h"

#include "competitions/CompetitionTexts.h"
#include "competitions/CompetitionsShellPort.h"
#include "competitions/DailyCrossword.h"
#include "competitions/DailyCrosswordProgress.h"
#include "competitions/DailySpecialItem.h"
#include "competitions/LeaderBoard.h"
#include "competitions/SceneWidgets.h"
#include "competitions/UILeaderBoardItem.h"
#include "competitions/Wardrobe.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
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
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/PuzzleLevelStates.h"
#include "puzzle/StoryManager.h"
#include "shell/GameSceneParts.h"
#include "shell/DragController.h"
#include "shell/PopupManager.h"
#include "shell/ScrollMenu.h"
#include "shell/ShellGameplayHost.h"
#include "shell/UIManager.h"
#include "shell/UITab.h"
#include "shell/WordSpliter.h"

namespace competitions {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;
using namespace widgets;

namespace {

// Our own captions (the feature's texts come from CompetitionTexts.h).
constexpr const char* kPreparing = "جدول روزانه در حال آماده شدن است؛ کمی بعد دوباره سر بزنید";
// Text for the crosswordLock popup, as kPreparing is for prepareCrossword. Both go through
// WordSpliter in rows of four words instead of being passed straight to Shape.
constexpr const char* kLocked = "جدول روزانه پس از نیمه شب مدتی بسته است؛ کمی بعد برگردید";
// Captions meant for MakeButton, like these tabs, are passed as they stand, while fixed captions
// given straight to Text are run through engine::text::Shape first. Keep to that split when a
// caption moves from one to the other.
constexpr const char* kTabDaily = "روزانه";
constexpr const char* kTabWeekly = "هفتگی";
constexpr const char* kTabMonthly = "ماهانه";
constexpr const char* kNamePrompt = "نام خود را بنویسید";
constexpr const char* kRegisterButton = "ثبت نام";
// The level number is written into the sentence, so a different unlock level needs this text
// changed too.
constexpr const char* kComingSoon = "جدول امتیازها پس از مرحله ۵ باز می شود";
constexpr const char* kUnderRepairPage = "جدول امتیازها در حال تعمیر است";
constexpr const char* kMyRewardsButton = "جوایز";
constexpr const char* kNoPrizes = "هنوز جایزه ای ندارید";
constexpr const char* kScore = "امتیاز";
constexpr const char* kNoScoreOffline = "بدون اینترنت امتیازی نیست";

constexpr Color kCardText{0.3f, 0.15f, 0.05f, 1};
// The avatars' drawing sits above the row it stands on (the row's sprites are at 15-17).
constexpr int kAvatarDepth = 12;

// Adds a tween that grows the object from nothing to full size; played in reverse it closes the
// object again. It leaves the current scale alone, so callers that want the object unseen at first
// set the scale to zero or deactivate it themselves.
TweenScale* Scaler(GameObject* o, float seconds) {
  auto* t = o->AddComponent<TweenScale>();
  t->from = {0, 0};
  t->to = {1, 1};
  t->duration = seconds;
  return t;
}

// ---- the daily panel inside the popup card ----
void BuildPanel(GameObject* card, DailyCrossword* daily, DailyCrosswordProgress* panel, shell::UIManager* ui) {
  // The link is made both ways. BuildDailyAndLeaderboards later tests dailyCrosswordPanel to learn
  // whether this function ran.
  panel->dailyCrossword = daily;
  daily->dailyCrosswordPanel = panel;
  // The day's five steps.
  GameObject* steps = Node(card, "Steps", {0, 170});
  std::vector<Sprite*> marks;
  // With this empty entry in front, the vector ends up with six entries and Step1's burst sits at
  // index 1.
  panel->dailyCrosswordParticles.push_back(nullptr);  // trigger i bursts the step just solved, i - 1
  for (int i = 0; i < 5; ++i) {
    // Steps run from right to left, as Persian is read: i = 0 stands at x = 200 and i = 4 at x =
    // -200.
    GameObject* s = Node(steps, "Step" + std::to_string(i + 1), {200.0f - 100.0f * i, 0});
    marks.push_back(Pic(s, "daily_step", {80, 80}, Color{0.75f, 0.72f, 0.65f, 1}, 4));
    // Unlike the particles, these labels count from zero: Step1's coins are at index 0.
    panel->crosswordCoinLbl.push_back(Text(s, "Coins", "", 26, {0, -62}, 5, kCardText));
    Text(s, "Number", std::to_string(i + 1), 34, {}, 5);
    auto* burst = Node(s, "Burst")->AddComponent<ParticleEffect>();
    // Otherwise the bursts would go off when the popup is shown, not when a step is solved.
    burst->playOnEnable = false;
    panel->dailyCrosswordParticles.push_back(burst);
  }
  auto* anim = steps->AddComponent<Animator>();
  anim->AddState("New State", 1, true);
  // One state per trigger, so the number of states follows animatorTrigger. State i means that i
  // steps are solved, which makes Progress0 the empty row.
  for (size_t i = 0; i < panel->animatorTrigger.size(); ++i) {
    const std::string state = "Progress" + std::to_string(i);
    anim->AddState(state, 0.6f, true);
    anim->AddTransition("", state, panel->animatorTrigger[i]);
    // The marks are captured by copy because the local vector is gone when the hook runs. The hook
    // repaints the whole row, so it is right whichever state came before: for i = 3, marks 0 to 2
    // turn green and marks 3 and 4 go back to grey.
    anim->AddStateEnterHook(state, [marks, i] {
      for (size_t k = 0; k < marks.size(); ++k)
        marks[k]->setColor(k < i ? Color{0.35f, 0.8f, 0.35f, 1} : Color{0.75f, 0.72f, 0.65f, 1});
    });
  }
  panel->progressAnimator = anim;

  // Today's pot.
  GameObject* pot = Node(card, "Pot", {-60, 40});
  Pic(pot, "coin", {64, 64}, Color{1, 0.85f, 0.1f, 1}, 4);
  panel->coinLbl = Text(pot, "Total", "0", 44, {90, 0}, 5, kCardText);
  panel->crosswordCoinDistination = pot;
  // The same spot as the count board below, so the coins' start point and the running count share
  // one place on the card.
  panel->coinInstantiatePosTr = Node(card, "CoinStart", {-60, -60});
  // A template for the coins, not a coin on the card. Its depth of 8 puts it over the pot's
  // picture and total, at 4 and 5.
  panel->coin = Template("Coin", [](GameObject& o) { Pic(&o, "coin", {36, 36}, Color{1, 0.85f, 0.1f, 1}, 8); });
  panel->coinparticle = Node(pot, "Burst")->AddComponent<ParticleEffect>();
  panel->coinparticle->playOnEnable = false;
  // The count board, shown while a count runs.
  GameObject* counts = Node(card, "CountBoard", {-60, -60});
  Pic(counts, "count_board", {160, 70}, Color{0.2f, 0.2f, 0.3f, 0.85f}, 4);
  panel->scoreBoardCoinLbl = Text(counts, "Count", "0", 36, {}, 5);
  panel->coinParent = Scaler(counts, 0.25f);
  // Matches the tween's starting scale, so the board stays unseen until coinParent is played and
  // then opens without a jump. The score board below does the same.
  counts->setLocalScale({0, 0});
  // The score just made and the leaderboard button it flies to.
  GameObject* score = Node(card, "ScoreBoard", {-60, -140});
  Pic(score, "score_board", {200, 60}, Color{0.95f, 0.75f, 0.2f, 1}, 4);
  panel->scoreLbl = Text(score, "Score", "0", 32, {}, 5, kCardText);
  panel->scoreBoard = score;
  panel->scoreBoardScale = Scaler(score, 0.25f);
  score->setLocalScale({0, 0});
  panel->scoreGlowParent = score;
  panel->scoreGlow = Template("Glow", [](GameObject& o) { Pic(&o, "star", {30, 30}, Color{1, 0.95f, 0.4f, 1}, 8); });
  Button* lb = MakeButton(card, "LeaderboardButton", "button_leaderboard", {110, 110}, {200, -90}, "", 4,
                          Color{0.3f, 0.6f, 0.9f, 1}, [ui] {
                            // The popups are closed before the page turns, so that none is left
                            // covering the board. This handler does not load the board; that is
                            // left to the pager callback added in BuildDailyAndLeaderboards.
                            if (!ui) return;
                            if (ui->popupManager) ui->popupManager->CloseAll();
                            if (ui->pager()) ui->pager()->SwitchToPage({1, -1});
                          });
  Text(&lb->gameObject(), "Caption", engine::text::Shape(kScore), 24, {0, -75}, 5, kCardText);
  panel->glowDestination = Node(card, "GlowEnd", {260, 50});
  auto* pulse = lb->gameObject().AddComponent<TweenScale>();
  // The pulse starts large and ends at normal size, so the button is left at its true scale once
  // the tween has finished.
  pulse->from = {1.15f, 1.15f};
  pulse->to = {1, 1};
  pulse->duration = 0.2f;
  panel->leaderBoardRanksBtn = pulse;
  panel->leaderBoardNewIcon = Node(&lb->gameObject(), "New", {40, 40});
  Pic(panel->leaderBoardNewIcon, "new_mark", {30, 30}, Color{0.95f, 0.3f, 0.3f, 1}, 6);
  panel->leaderBoardNewIcon->SetActive(false);
  if (ui) {
    ui->dailyPopupLeaderboardBtn = &lb->gameObject();
    // The main menu's own leaderboard button gets a second "new" mark. Its tween is looked up, not
    // added, so leaderBoardRanksBtn2 is null when that button carries none.
    if (ui->leaderboardBtn) {
      panel->leaderBoardNewIcon2 = Node(ui->leaderboardBtn, "New", {70, 30});
      Pic(panel->leaderBoardNewIcon2, "new_mark", {30, 30}, Color{0.95f, 0.3f, 0.3f, 1}, 26);
      panel->leaderBoardNewIcon2->SetActive(false);
      panel->leaderBoardRanksBtn2 = ui->leaderboardBtn->GetComponent<TweenScale>();
    }
  }
  // The action button: play (collect / start) or buy.
  Button* action = MakeButton(card, "Action", "button_green", {300, 100}, {0, -250}, "", 4, Color{0.35f, 0.8f, 0.35f, 1},
                              [panel] { panel->CloseDailyCrosswordPage(); });
  // Play and Buy are two faces of one button, lying on the same spot, so just one may be active at
  // a time; Buy starts hidden. A tap calls CloseDailyCrosswordPage under either face, which
  // therefore has to tell the cases apart itself.
  panel->playButtonLbl_obj = Node(&action->gameObject(), "Play");
  panel->playButtonLbl = Text(panel->playButtonLbl_obj, "Text", "", 34, {}, 6);
  panel->BuyButtonLbl_obj = Node(&action->gameObject(), "Buy");
  Pic(Node(panel->BuyButtonLbl_obj, "Coin", {-50, 0}), "coin", {44, 44}, Color{1, 0.85f, 0.1f, 1}, 6);
  panel->costLbl = Text(panel->BuyButtonLbl_obj, "Price", "", 36, {30, 0}, 6);
  panel->BuyButtonLbl_obj->SetActive(false);
  panel->animatedCostLbl = Text(card, "Spend", "", 28, {0, -180}, 5, Color{0.8f, 0.2f, 0.2f, 1});
}

// ---- the leaderboard page ----
// A drag on a row of the board scrolls the board up and down, or turns the main menu's pages
// back toward the home page; a tap still reaches the row.
void DragsBoardOrPages(GameObject* row, ScrollView* board, shell::ScrollMenu* pager) {
  // The row needs a collider of its own to be hit by taps and drags.
  row->AddComponent<Collider>();
  auto* route = row->AddComponent<shell::DragController>();  // decides before the two below move
  route->horizontalScrollDrag = row->AddComponent<DragScrollView>(pager ? pager->menuScrollView : nullptr);
  route->verticalScrollDrag = row->AddComponent<DragScrollView>(board);
  // Read when it is called, not when the row is built, since the player may have changed page by
  // then. Without a pager it answers 0, and the horizontal drag above has no view to move.
  route->scrollMenuPage = [pager] { return pager ? pager->currentPageIndex : 0; };
}

// Creates the whole page and stores its pieces in the LeaderBoard, which fills and switches them
// later. The layers must keep their order: 13 for the scrolling rows, 14 for the dark lock, 15 for
// registration, 16 for the prizes and 380 for the notice. uiRoot and ui may be null; then there is
// no notice, or no page turning from the rows.
void BuildLeaderboardPage(GameObject* page, GameObject* uiRoot, LeaderBoard* lb, shell::UIManager* ui) {
  // The page's see-through backdrop would fade the board drawn on it as well: it is made
  // opaque in the colour it showed over the menu.
  if (auto* back = page->GetComponent<Sprite>(); back && back->alpha() < 1) back->setColor(Color{0.2f, 0.36f, 0.34f, 1});
  // Tabs.
  GameObject* tabRow = Node(page, "Tabs", {0, 400});
  auto* tabs = tabRow->AddComponent<shell::UITab>();
  struct T {
    const char* id;
    const char* caption;
    float x;
  };
  // The id is both the tab's key and the argument of Leaderboard, so the two must stay equal. The
  // tabs stand 180 apart from right to left, which leaves a gap of 10 between buttons 170 wide.
  for (T t : {T{"daily", kTabDaily, 230}, T{"weekly", kTabWeekly, 50}, T{"monthly", kTabMonthly, -130}}) {
    // A copy that the click lambda can own, as t lives for one turn of the loop only.
    std::string id = t.id;
    Button* b = MakeButton(tabRow, std::string("Tab_") + t.id, "tab_inactive", {170, 70}, {t.x, 0}, t.caption, 4,
                           Color{0.25f, 0.35f, 0.5f, 1}, [lb, id] { lb->Leaderboard(id); });
    tabs->tabs.push_back({id, b, nullptr});
  }
  lb->tabs = tabs;

  // The board.
  GameObject* panel = Node(page, "Board");
  lb->leaderBoardPanel = panel;
  lb->depositTitleLbl = Text(panel, "DepositTitle", "", 30, {120, 330}, 4);
  lb->depositLbl = Text(panel, "Deposit", "", 36, {-140, 330}, 4, Color{1, 0.85f, 0.2f, 1});
  lb->timerLbl = Text(panel, "Countdown", "", 30, {0, 280}, 4);
  GameObject* barFrame = Node(panel, "RefreshBar", {-250, 245});
  // The pivot is at the left end, so the bar covers x from -250 to 250 on the page. The fill has
  // the same pivot, which keeps its left end fixed as its width changes.
  Pic(barFrame, "bar_frame", {500, 14}, Color{0.1f, 0.1f, 0.1f, 0.6f}, 4)->setPivot(Pivot::Left);
  auto* fill = Pic(Node(barFrame, "Fill"), "bar_fill", {500, 10}, Color{0.4f, 0.8f, 0.9f, 1}, 5);
  fill->setPivot(Pivot::Left);
  lb->updateProgress = barFrame->AddComponent<ProgressBar>();
  lb->updateProgress->foreground = fill;
  lb->updaterateNoticeLbl = Text(panel, "RateNotice", "", 20, {0, 220}, 4, Color{1, 1, 1, 0.8f});
  GameObject* list = Node(panel, "Rows", {0, -20});
  auto* clip = list->AddComponent<Panel>(13);
  // The clip reaches 210 above and below the list's centre. The grid starts at 180, so a first row
  // 58 high centred there tops out at 209, just inside the edge.
  clip->setViewSize({680, 420});
  auto* scroll = list->AddComponent<ScrollView>();
  scroll->movement = ScrollView::Movement::Vertical;
  lb->boardScroll = scroll;
  GameObject* rowsRoot = Node(list, "Grid", {0, 180});
  auto* grid = rowsRoot->AddComponent<Grid>();
  grid->arrangement = Grid::Arrangement::Vertical;
  // Six more than the height of a row, which leaves a thin gap between rows.
  grid->cellHeight = 64;
  grid->cellWidth = 680;
  grid->maxPerLine = 0;
  lb->boardItemsParent = grid;
  // One builder for the board rows, the prize cells, the player's own row and the credited prizes.
  // Label positions are fractions of the width: at 540, the name is at 54 and the score at about
  // -173. With rank false, the rank label, medals, plain icon and avatar are not made, so those
  // fields of the item stay unfilled. It captures nothing, so the stored templates can keep copies
  // of it.
  auto makeRow = [](GameObject* parent, const std::string& name, Vec2 at, float width, Color back, bool rank) {
    GameObject* r = Node(parent, name, at);
    Pic(r, "lb_row", {width, 58}, back, 15);
    auto* item = r->AddComponent<UILeaderBoardItem>();
    item->playerNameLbl = Text(r, "Name", "", 26, {width * 0.1f, 0}, 16);
    item->playerScoreLbl = Text(r, "Score", "", 26, {-width * 0.32f, 0}, 16, Color{1, 0.9f, 0.4f, 1});
    if (rank) {
      item->playerRankLbl = Text(r, "Rank", "", 26, {width * 0.42f, 0}, 17);
      // Pushed as gold, silver, bronze, and this order is the index order of rankIcons. The medals
      // share one spot with the plain icon, so they start hidden while the plain one shows.
      for (Color c : {Color{1, 0.8f, 0.1f, 1}, Color{0.8f, 0.8f, 0.85f, 1}, Color{0.8f, 0.5f, 0.25f, 1}}) {
        GameObject* icon = Node(r, "Medal", {width * 0.42f, 0});
        Pic(icon, "medal", {46, 46}, c, 16);
        icon->SetActive(false);
        item->rankIcons.push_back(icon);
      }
      item->normalRankIcon = Node(r, "Plain", {width * 0.42f, 0});
      Pic(item->normalRankIcon, "rank_plain", {46, 46}, Color{0.3f, 0.35f, 0.45f, 1}, 16);
      // The avatar: one per character, drawn like it, dressed from the row's cosmetics.
      wardrobe::MakeAvatars(Node(r, "Avatar", {width * 0.3f, -4}), 0.32f, kAvatarDepth, item->LB_characeter);
    }
    auto* slide = r->AddComponent<TweenPosition>();
    // The row slides in from 60 to the right of its place. Both ends are fixed from the position
    // given here, so a row that is moved later needs its tween's ends moved too, or playing it
    // brings the row back.
    slide->from = {at.x + 60, at.y};
    slide->to = at;
    slide->duration = 0.2f;
    item->tweenPosition = slide;
    item->playTween = r->AddComponent<TweenGroup>();
    return item;
  };
  // Done before the first row is made, since makeRow has only been defined so far. It takes the
  // same depth as the avatars in the rows.
  wardrobe::InstallAvatarCatalogue(kAvatarDepth);
  shell::ScrollMenu* pager = ui ? ui->pager() : nullptr;
  // Kept by the board and called for each pair of rows it needs, so scroll and pager are captured
  // by value. Item 0 is the player and item 1 the prize. The player row covers x from -210 to 330
  // and the prize cell -345 to -225, leaving 15 between them.
  lb->rowPairTemplate = [makeRow, scroll, pager](GameObject* parent) {
    GameObject* pair = Node(parent, "Pair");
    auto* group = pair->AddComponent<UILeaderboardItemGroup>();
    group->items[0] = makeRow(pair, "Player", {60, 0}, 540, Color{0.2f, 0.3f, 0.45f, 0.9f}, true);
    group->items[1] = makeRow(pair, "Prize", {-285, 0}, 120, Color{0.35f, 0.22f, 0.05f, 0.95f}, false);
    for (auto* item : group->items) DragsBoardOrPages(&item->gameObject(), scroll, pager);
    // In a cell only 120 wide the usual offsets would put name and score 50 apart on one line,
    // where they would run into each other. They are stacked instead, with a smaller name.
    group->items[1]->playerNameLbl->gameObject().setLocalPosition({0, 14});
    group->items[1]->playerNameLbl->setFontSize(18);
    group->items[1]->playerScoreLbl->gameObject().setLocalPosition({0, -12});
    return group;
  };
  // A child of the board panel and not of the scrolling list, so the player's own row stays in
  // view while the others scroll. It gets no drag routing.
  lb->userleaderBoardItem = makeRow(panel, "Me", {0, -280}, 660, Color{0.18f, 0.38f, 0.18f, 0.95f}, true);
  // Credited prizes: a button and a panel over the board.
  Button* check = MakeButton(panel, "MyPrizes", "button_gift", {150, 70}, {240, -370}, kMyRewardsButton, 4,
                             Color{0.65f, 0.3f, 0.08f, 1}, nullptr);
  // The button is made without a handler because openPrizes is defined further down; it is added
  // there.
  lb->checkRewardsBtn = &check->gameObject();
  GameObject* prizes = Node(page, "PrizePanel");
  auto* prizeLayer = prizes->AddComponent<Panel>(16);
  prizeLayer->setViewSize({720, 1280});
  Pic(prizes, "popup_card", {560, 620}, Color{0.98f, 0.94f, 0.86f, 1}, 1);
  // Gives the card its own hit area, so that taps on it do not go through to the rows behind.
  prizes->AddComponent<Collider>();
  lb->clientRewardPanel = Scaler(prizes, 0.25f);
  // The panel is hidden by its scale, not by SetActive, and the tween opens it from here.
  prizes->setLocalScale({0, 0});
  lb->clientRewardTitleLbl = Text(prizes, "Title", "", 36, {0, 250}, 3, kCardText);
  GameObject* prizeRows = Node(prizes, "Rows", {0, 160});
  auto* prizeGrid = prizeRows->AddComponent<Grid>();
  prizeGrid->arrangement = Grid::Arrangement::Vertical;
  prizeGrid->cellHeight = 64;
  prizeGrid->cellWidth = 500;
  lb->clientRewardItemsParent = prizeGrid;
  lb->rewardRowTemplate = [makeRow](GameObject* parent) {
    return makeRow(parent, "Credited", {}, 480, Color{0.35f, 0.22f, 0.05f, 0.95f}, true);
  };
  lb->clientEmptyRewardsNotice = &Text(prizes, "Empty", engine::text::Shape(kNoPrizes), 28, {0, 40}, 3, kCardText)->gameObject();
  // The button does one of two things: with credited prizes waiting it collects them, and without
  // a board or prizes it just closes the panel. The lock is taken off in both cases.
  Button* receive = MakeButton(prizes, "Receive", "button_green", {220, 80}, {0, -240}, "", 3, Color{0.35f, 0.8f, 0.35f, 1},
                               [lb] {
                                 if (lb->currentleaderboard && !lb->currentleaderboard->client_rewards.empty())
                                   lb->CollectRewards();
                                 else if (lb->clientRewardPanel)
                                   lb->clientRewardPanel->PlayReverse();
                                 if (lb->lockBg) lb->lockBg->SetActive(false);
                               });
  lb->receiveBtnLbl = Text(&receive->gameObject(), "Text", "", 30, {}, 4);
  // Shared by the prizes button and checkRewardsAction, so a tap and the board's own code open the
  // panel in the same way. The object is activated before the tween is played on it.
  auto openPrizes = [lb] {
    if (!lb->clientRewardPanel) return;
    lb->clientRewardPanel->gameObject().SetActive(true);
    lb->clientRewardPanel->PlayForward();
  };
  check->onClick.Add(openPrizes);
  lb->checkRewardsAction = openPrizes;
  lb->lockBg = Node(page, "Lock");
  lb->lockBg->AddComponent<Panel>(14);  // over the board's rows, under the prize panel
  Pic(lb->lockBg, "dark", {700, 1060}, Color{0, 0, 0, 0.5f}, 1);
  // The lock starts off. The receive button clears it, but openPrizes does not set it, so turning
  // it on is the board's part.
  lb->lockBg->SetActive(false);

  // Registration.
  GameObject* reg = Node(page, "Register");
  auto* regLayer = reg->AddComponent<Panel>(15);
  regLayer->setViewSize({720, 1280});
  Pic(reg, "popup_card", {560, 460}, Color{0.98f, 0.94f, 0.86f, 1}, 1);
  reg->AddComponent<Collider>();
  lb->registerPanel = reg;
  lb->nameLbl = Text(reg, "Caption", engine::text::Shape(kNamePrompt), 32, {0, 150}, 3, kCardText);
  GameObject* field = Node(reg, "Name", {0, 60});
  Pic(field, "input_field", {420, 80}, Color::White(), 3);
  field->AddComponent<Collider>();
  lb->nameInput = field->AddComponent<InputField>();
  // The input field writes into this label, which is why it is created after the field and handed
  // to it.
  lb->nameInput->label = Text(field, "Text", "", 30, {}, 4, Color{0.1f, 0.1f, 0.1f, 1});
  Button* regBtn = MakeButton(reg, "RegisterButton", "button_green", {240, 90}, {0, -60}, kRegisterButton, 3,
                              Color{0.35f, 0.8f, 0.35f, 1}, [lb] { lb->Register(); });
  lb->registerBtn = &regBtn->gameObject();
  reg->SetActive(false);
  // The registration's notice: over the popups and the pager, so it is still read when the
  // panel closes and the menu slides home.
  if (uiRoot) {
    // Hung on the UI root, since a child of the page would slide away with it or vanish behind a
    // popup.
    GameObject* notice = Node(uiRoot, "RegisterNotice", {0, 470});  // above a popup's card
    notice->AddComponent<Panel>(380);
    Pic(notice, "notice_plate", {560, 84}, Color{0.12f, 0.16f, 0.26f, 0.92f}, 0);
    lb->registerNoticeLbl = Text(notice, "Text", "", 30, {}, 1);
    // Leaves 20 free at each side of the plate and 7 above and below.
    FitText(lb->registerNoticeLbl, {520, 70});
    lb->registerNotice = notice;
    notice->SetActive(false);
  }

  // Locked or under repair.
  GameObject* soon = Node(page, "ComingSoon");
  Pic(soon, "coming_soon", {600, 200}, Color{0.2f, 0.25f, 0.3f, 0.85f}, 2);
  lb->comingsoonPanel = soon;
  // Both captions lie on the same spot of the panel, so whoever shows one must hide the other. The
  // repair text starts hidden.
  lb->comingsoonLbls = &Text(soon, "Soon", engine::text::Shape(kComingSoon), 30, {}, 3)->gameObject();
  lb->underrepairLbls = &Text(soon, "Repair", engine::text::Shape(kUnderRepairPage), 30, {}, 3)->gameObject();
  lb->underrepairLbls->SetActive(false);

  // Loading.
  GameObject* loading = Node(page, "Loading", {0, -440});
  Pic(loading, "waiting", {60, 60}, Color::White(), 5);
  lb->loadingbar = loading;
  // A child of the page, not of the loading picture, so hiding loadingbar leaves this text
  // standing; it has to be cleared separately.
  lb->loadingStateLbl = Text(page, "LoadingState", "", 28, {0, -400}, 5);
  (void)ui;
}

}  // namespace

// Call it once the menu, the popups and the game page are built, because it looks them up and
// attaches to them. ctx.hub must exist; the manager, the clock, the screen and the UI are tested
// before use, and what depends on a missing one is left out.
void BuildDailyAndLeaderboards(shell::GameSceneContext& ctx) {
  shell::UIManager* ui = ctx.ui;
  GameObject* root = Node(ctx.hub, "Competitions");
  // All three components share one object, so they live and die together and the root's lifetime
  // token stands for them all.
  auto* daily = root->AddComponent<DailyCrossword>();
  auto* board = root->AddComponent<LeaderBoard>();
  auto* panel = root->AddComponent<DailyCrosswordProgress>();
  if (ctx.gm) ctx.gm->leaderBoardManager = board;
  board->timeRunningOutTitle = texts::kRunningOutTitle;
  board->timeRunningOutMsg = texts::kRunningOutMsg;
  daily->ui = ui;
  // Generated campaign levels take the daily crossword's presets of their difficulty.
  if (ctx.gm && ctx.gm->storyManager)
    ctx.gm->storyManager->generationPresets = [daily, alive = daily->lifetime()](puzzle::LevelType type)
        -> std::optional<puzzle::StoryManager::Presets> {
      // The story manager may outlive the daily crossword, so the token is checked before daily is
      // touched. The presets are read at each call, so later changes to the fields take effect.
      if (alive.expired()) return std::nullopt;
      const DailyCrossword& d = *daily;
      switch (type) {
        // A level without a difficulty gets the easy set. The values are given by position, so
        // their order here must follow that of Presets.
        case puzzle::LevelType::None:
        case puzzle::LevelType::Esay:
          return puzzle::StoryManager::Presets{d.E_minWordSize, d.E_boardSize, d.E_numberOfHoroof, d.E_minValidWord,
                                               d.E_minNumberOfWordsInCrossword};
        case puzzle::LevelType::Medium:
          return puzzle::StoryManager::Presets{d.M_minWordSize, d.M_boardSize, d.M_numberOfHoroof, d.M_minValidWord,
                                               d.M_minNumberOfWordsInCrossword};
        case puzzle::LevelType::Hard:
          return puzzle::StoryManager::Presets{d.H_minWordSize, d.H_boardSize, d.H_numberOfHoroof, d.H_minValidWord,
                                               d.H_minNumberOfWordsInCrossword};
        // Other level types get no presets from here.
        default: return std::nullopt;
      }
    };
  daily->timeManager = ctx.timeManager;
  daily->host = ctx.host;
  daily->leaderBoard = board;
  // Set before the game screen part below, which copies this pointer into DailySpecialItem. It is
  // null when there is no screen.
  daily->wordPuzzleManager = ctx.screen ? ctx.screen->wordPuzzleManager : nullptr;
  daily->enableInSeason = texts::kEnableInSeason;
  board->dailyCrossword = daily;
  board->timeManager = ctx.timeManager;
  board->ui = ui;
  board->host = ctx.host;
  if (ctx.timeManager) {
    ctx.timeManager->AddListener(root);
    // The clock asks through this hook, and a timer is created from the given time only while
    // scoreBlocker() is 1.
    ctx.timeManager->checkScoreBlocker = [daily](const core::DateTime& at) {
      if (DailyCrossword::scoreBlocker() == 1) daily->CreateScoreBlockerTimer(at);
    };
  }
  // The saved level state keeps the ready crossword.
  if (ctx.gm && ctx.gm->gameData)
    if (auto* states = dynamic_cast<puzzle::PuzzleLevelStates*>(ctx.gm->gameData->puzzles)) {
      // Done only when the stored puzzles really are a PuzzleLevelStates. The object made here
      // works on the live daily component and takes the place of one held before.
      states->dailyCrossword = std::make_unique<DailySavedCrossword>(daily);
    }

  // The daily button: its handler and two labels.
  if (ui && ui->dailyCrosswordBtn) {
    GameObject* btn = ui->dailyCrosswordBtn;
    daily->crosswordBtn = btn;
    // The handler needs a Button on the object; the tag and its labels are made with or without
    // one.
    if (auto* b = btn->GetComponent<Button>()) b->onClick.Set([daily] { daily->StartDailyCrossword(); });
    // The two lines on a tag beside the round button, toward the menu's middle: over the icon
    // they had to shrink past reading.
    // The tag stays clear of the button's caption below it and of the bird to its side.
    GameObject* tag = Node(btn, "Tag", {130, 5});
    Pic(tag, "daily_tag", {180, 130}, Color{0.16f, 0.12f, 0.3f, 0.92f}, 4);
    // The boxes leave the script's tall line its height: a box as high as the font shrinks it.
    daily->dailyBtn_Lbl = Text(tag, "Title", "", 26, {0, 40}, 6);
    daily->dailyBtn_rewardLbl = Text(tag, "Reward", "", 26, {0, -20}, 6, Color{1, 0.85f, 0.3f, 1});
    // Both boxes are 168 wide on a plate of 180, which leaves 6 at each side.
    FitText(daily->dailyBtn_Lbl, {168, 48});
    FitText(daily->dailyBtn_rewardLbl, {168, 80});
    auto* bump = daily->dailyBtn_rewardLbl->gameObject().AddComponent<TweenScale>();
    bump->from = {1.3f, 1.3f};
    bump->to = {1, 1};
    bump->duration = 0.25f;
    daily->dailyBtn_reward_TweenScale = bump;
  }
  // The panel and the two waiting popups.
  if (ui && ui->popupManager) {
    // The card is the popup's first child. If the entry, the popup or the child is missing,
    // BuildPanel is skipped and the fallback below makes the links.
    if (auto* e = ui->popupManager->Entry(shell::PopupType::dailyCrossword); e && e->popup && e->popup->childCount() > 0)
      BuildPanel(e->popup->child(0), daily, panel, ui);
    // Each notice in rows of a few words inside its card (on one row it ran past the card's edges).
    for (auto [kind, text] : {std::pair{shell::PopupType::prepareCrossword, kPreparing},
                              std::pair{shell::PopupType::crosswordLock, kLocked}})
      if (auto* e = ui->popupManager->Entry(kind); e && e->popup && e->popup->childCount() > 0)
        FitText(Text(e->popup->child(0), "Notice", shell::WordSpliter().SplitTheWord(text, 4), 30, {0, 0}, 4, kCardText),
                {520, 300});
  }
  // Reached when BuildPanel did not run. The two components still know each other, but the panel's
  // widget fields have not been filled.
  if (!daily->dailyCrosswordPanel) {
    panel->dailyCrossword = daily;
    daily->dailyCrosswordPanel = panel;
  }
  // The special score in the game screen.
  if (ui && ui->gamePagePanel) {
    // The daily score is built under one root that starts inactive. Inside it, the score and the
    // offline text are alternatives: the score starts active, so showing the root shows it first.
    GameObject* s = Node(ui->gamePagePanel, "DailyScore", {-20, 585});  // between the corner buttons and the coins
    daily->scoreRoot = s;
    GameObject* online = Node(s, "Score");
    Pic(online, "star", {50, 50}, Color{1, 0.9f, 0.3f, 1}, 45);
    daily->scoreLbl = Text(online, "Value", "0", 34, {-60, 0}, 46);
    GameObject* offline = Node(s, "Offline");
    Text(offline, "Text", engine::text::Shape(kNoScoreOffline), 22, {-40, 0}, 46);
    offline->SetActive(false);
    s->SetActive(false);
    auto* item = root->AddComponent<DailySpecialItem>();
    // Relies on wordPuzzleManager having been set on daily above.
    item->wordPuzzleManager = daily->wordPuzzleManager;
    item->dailyCrossword = daily;
    item->score = online;
    item->noInternetScore = offline;
    item->specialItem = Node(ui->gamePagePanel, "SpecialItem");
    Pic(item->specialItem, "special_item", {56, 56}, Color{0.3f, 0.9f, 0.95f, 1}, 44);
    // Here the object is hidden by SetActive and keeps its full scale, so it has to be activated
    // before the tween can be seen.
    item->startTweenScale = Scaler(item->specialItem, 0.25f);
    item->specialItem->SetActive(false);
    // A child of the game page like the special item, so both are placed in the same coordinates
    // and the shine does not disappear with the score.
    item->scoreShine = Node(ui->gamePagePanel, "ScoreShine");
    Pic(item->scoreShine, "star", {36, 36}, Color{1, 1, 0.6f, 1}, 47);
    item->scoreShine->SetActive(false);
    // This burst hangs on the online score, so it is hidden along with it.
    auto* burst = Node(online, "ShineParticle")->AddComponent<ParticleEffect>();
    burst->playOnEnable = false;
    burst->burst = 14;
    burst->duration = 0.25f;
    burst->startColor = Color{1, 1, 0.6f, 1};
    burst->setDepth(47);
    item->shineParticle = burst;
  }
  // The leaderboard page of the main menu.
  if (ui && ui->mainMenuPanel)
    if (GameObject* page = ui->mainMenuPanel->Find("Pager/Strip/LeaderboardPage")) BuildLeaderboardPage(page, ctx.uiRoot, board, ui);
  if (ui && ui->pager()) {
    // Coming to the leaderboard page first runs UnlockStep, then loads a board if the player is
    // registered. The last board is opened again: with "weekly" in currentBoard the weekly one
    // returns, and an empty name gives the daily one.
    shell::ScrollMenu::Callbacks arrive;
    arrive.trigger = 1;
    arrive.OnComplete.Add([board] {
      board->UnlockStep();
      if (board->isRegistred) board->Leaderboard(board->currentBoard.empty() ? "daily" : board->currentBoard);
    });
    ui->pager()->callbacks.push_back(std::move(arrive));
  }

  // Comes last, so whoever receives the answer gets components that are already wired. The root's
  // lifetime token goes along so that the receiver can tell whether the pointers still hold.
  if (auto* port = CompetitionsShellPort::Of(ui))
    port->Answer(CompetitionsShellPort::Daily{daily, panel, board, root->lifetime()});
}

}  // namespace competitions
