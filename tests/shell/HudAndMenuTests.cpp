/*
 * Runs the real game, booted to its main menu, and checks what the player sees there: coin gains,
 * the sliding page strip, locks, settings, tabs and popups. Tests that need the menu call Boot
 * first, change the game through the hub or the screen controller, then move simulated time on
 * with Advance, because items, slides and fades take time to finish. Checks made before time moves
 * on pin down what happens at once, and later ones what is left when the motion is over. The
 * start-up list and the coin header are tested on objects built by hand, and the ban test goes
 * through two starts of its own.
 */
#include "EconomySavesRecorded.h"
#include "GameFixture.h"
#include "FrameDriver.h"
#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenHeight.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/TutorialManager.h"
#include "shell/InitialScripts.h"
#include "shell/ShellGameplayHost.h"
#include "shell/PopupManager.h"
#include "shell/ScrollMenu.h"
#include "shell/UISetting.h"
#include "shell/UITab.h"
#include "shell/UIPopup.h"

using core::GameManager;
using shell::PopupType;
using shell::UIManager;

class MenuTest : public GameTest {
 public:
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;
  // Both pointers are read only once the menu shows: UIManager::instance stays null while the game
  // scene has not opened, which the ban test relies on.
  void Boot() {
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(1);
    gm = GameManager::instance;
    ui = UIManager::instance;
  }
  // Coin items in flight hang under coinBaba as children, so the child count at a given frame is
  // the number flying at that moment.
  int Flying() const { return ui->coinBaba->childCount(); }
};

// The balance starts at 300. A gain of 25 must peak at exactly ten flying items, and the label
// must still end at 300 + 25 = 325.
TEST_F(MenuTest, AGainFliesAtMostTenItemsAndAddsTheRestAtOnce) {
  Boot();
  struct Spending : shell::CompetitionsPort {
    std::vector<std::pair<std::string, int>> counted;
    void CheckChallengeWinConditions(const std::string& k, int a) override { counted.push_back({k, a}); }
  };
  auto recorder = std::make_unique<Spending>();
  // This reference is taken before the move. Register receives the pointer, but the recorder
  // itself stays where it is on the heap, so the list can still be read afterwards.
  const auto& spent = recorder->counted;
  ui->ports.Register(std::move(recorder));
  gm->AddGoldCoin(25);
  engine::App::Advance(1.6);  // the badge shows, then items start
  int most = 0;
  // Sampled frame by frame, since a longer advance could step over the moment when the largest
  // number of items is in the air.
  for (int i = 0; i < 90; ++i) {
    engine::App::AdvanceFrames(1);
    most = std::max(most, Flying());
  }
  EXPECT_EQ(most, 10);
  engine::App::Advance(3);
  EXPECT_EQ(ui->coinLbl->text(), "325");
  EXPECT_TRUE(spent.empty());  // a gain is no spending
  gm->PayGoldCoinPrice(40, false, 0);
  // The list was empty after the gain, so this single entry comes from the payment: the key
  // spend_coin with the full price of 40.
  EXPECT_EQ(spent, (std::vector<std::pair<std::string, int>>{{"spend_coin", 40}}));
}

// Gains queue up. After 3.6 seconds the label reads 300 + 3 = 303 and not 307, while coinAnimating
// still holds for the second gain; four seconds later it reads 307 and the animation is over.
TEST_F(MenuTest, TwoGainsPlayOneAfterTheOther) {
  Boot();
  gm->AddGoldCoin(3);
  gm->AddGoldCoin(4);
  engine::App::Advance(1.6 + 0.5 + 1.5);  // the first one's items have landed
  EXPECT_EQ(ui->coinLbl->text(), "303");
  EXPECT_TRUE(ui->coinAnimating());
  engine::App::Advance(4);
  EXPECT_EQ(ui->coinLbl->text(), "307");
  EXPECT_FALSE(ui->coinAnimating());
}

// With the settings open the gain is held back: label and coinValue stay as they were even after
// four seconds. Opening noMoney on top releases it, though the settings were never closed, so it
// is the popup on top that decides.
TEST_F(MenuTest, AGainWaitsUnderMostPopupsButNotUnderNoMoney) {
  Boot();
  ui->popupManager->OpenPopup(PopupType::setting);
  gm->AddGoldCoin(5);
  engine::App::Advance(4);
  EXPECT_EQ(ui->coinLbl->text(), "300");
  EXPECT_EQ(ui->coinValue->text(), "");
  ui->popupManager->OpenPopup(PopupType::noMoney);
  engine::App::Advance(4);
  EXPECT_EQ(ui->coinLbl->text(), "305");
}

TEST_F(MenuTest, TheLeaderboardPageUploadsAndItsCallbackFiresOncePerArrival) {
  Boot();
  shell::ScrollMenu* pager = ui->pager();
  ASSERT_NE(pager, nullptr);
  int arrivals = 0;
  // The entry is for page 1, and its handler is added through back() once the entry is in the
  // list, so the counter hangs on the stored callback.
  pager->callbacks.push_back({1, {}});
  pager->callbacks.back().OnComplete.Add([&] { ++arrivals; });
  // Installed before the first switch so that the save made by visiting the leaderboard is caught;
  // a single "cosmetics" entry is expected after the slide.
  auto saved = EconomySavesRecorded::Install(ui);
  GameManager::lastLevel = 30;  // past the leaderboard's gate
  pager->SwitchToPage({1, -1});
  // No time has passed yet: the two flags change with the call itself, while the arrival callback
  // is checked after the slide. One page is 720 units wide, so page 1 rests at x = -720.
  EXPECT_TRUE(ui->inLeaderboard);
  EXPECT_FALSE(ui->alreadyMainMenu);
  engine::App::Advance(0.5);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(*saved, (std::vector<std::string>{"cosmetics"}));
  EXPECT_FLOAT_EQ(pager->menuToScroll->localPosition().x, -720);
  pager->SwitchToPage({1, -1});  // already there: nothing
  engine::App::Advance(0.5);
  EXPECT_EQ(arrivals, 1);
  pager->SwitchToPage({0, -1});
  engine::App::Advance(0.5);
  EXPECT_TRUE(ui->alreadyMainMenu);
  EXPECT_FLOAT_EQ(pager->menuToScroll->localPosition().x, 0);
  pager->SwitchToPage({1, -1});
  engine::App::Advance(0.5);
  EXPECT_EQ(arrivals, 2);
  // Home and straight back before the slide home has ended: an arrival all the same.
  pager->SwitchToPage({0, -1});
  engine::App::Step();
  pager->SwitchToPage({1, -1});
  engine::App::Advance(0.5);
  EXPECT_EQ(arrivals, 3);
  EXPECT_FLOAT_EQ(pager->menuToScroll->localPosition().x, -720);
}

// Releasing the strip 8 units from its rest position must return it, and 40 units must turn the
// page, so the threshold lies between the two. The order of the cases matters: the first ends on
// page 0, which is where the second has to start.
TEST_F(MenuTest, AShortDragSlidesBackAndALongOneTurnsThePage) {
  Boot();
  shell::ScrollMenu* pager = ui->pager();
  GameManager::lastLevel = 30;
  struct Case {
    float drag;
    int page;
  };
  for (Case c : {Case{-8, 0}, Case{-40, 1}}) {
    // Places the strip where a finger would have left it, measured from the page's rest position,
    // and then reports the release directly, without pointer input.
    pager->menuToScroll->setLocalPosition({pager->pageLastPose().x + c.drag, pager->menuToScroll->localPosition().y});
    pager->OnDragFinished();
    engine::App::Advance(0.5);
    EXPECT_EQ(pager->currentPageIndex, c.page) << c.drag;
  }
  EXPECT_FLOAT_EQ(pager->menuToScroll->localPosition().x, -720);
}

// The player drags the home page's background: the page turns. While the strip slides, a press
// and drag on it grabs nothing (the slide ends on its page); once it rests, a drag turns it again.
TEST_F(MenuTest, APageDraggedByHandTurnsAndASlidingStripCannotBeGrabbed) {
  using engine::ui::UI;
  Boot();
  GameManager::lastLevel = 30;  // past the leaderboard's gate
  shell::ScrollMenu* pager = ui->pager();
  engine::GameObject* back = ui->mainMenuPanel->Find("Pager/BackCollider");
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(pager->backCollider, back->GetComponent<engine::ui::Collider>());
  const engine::Vec2 spot{-150, 350};  // bare background on the home and the leaderboard page
  // A precondition for the drags below: if another widget covered this point, the press would go
  // there and the test would prove nothing about the strip.
  ASSERT_EQ(UI::HitTest(spot), back);
  // Presses, moves in equal parts and releases, with a step after each event so that the input is
  // handled frame by frame. For example, -100 over 5 frames from x = -150 moves to -170, -190,
  // -210, -230 and -250.
  auto drag = [](engine::Vec2 from, float dx, int frames) {
    UI::InjectPointerDown(from.x, from.y);
    engine::App::Step();
    for (int i = 1; i <= frames; ++i) {
      UI::InjectPointerMove(from.x + dx * static_cast<float>(i) / static_cast<float>(frames), from.y);
      engine::App::Step();
    }
    UI::InjectPointerUp(from.x + dx, from.y);
    engine::App::Step();
  };
  drag(spot, -100, 5);
  EXPECT_EQ(pager->currentPageIndex, 1);
  // Checked straight after the release, while the strip still moves. The collider is off during
  // the slide, which is what keeps a new press from grabbing the strip.
  ASSERT_TRUE(pager->tweenPosition->enabled());  // sliding the rest of the way
  EXPECT_FALSE(back->GetComponent<engine::ui::Collider>()->enabled());
  // Grabbed half-way and pulled back toward home, past the slide's end.
  drag(spot, 200, 30);
  engine::App::Advance(0.5);
  // Had the strip been grabbed, a pull of 200 to the right would have led home, as the shorter
  // pull of 100 does further down.
  EXPECT_EQ(pager->currentPageIndex, 1);
  EXPECT_FLOAT_EQ(pager->menuToScroll->localPosition().x, -720);
  EXPECT_TRUE(ui->inLeaderboard);
  // At rest the background takes drags again.
  EXPECT_TRUE(back->GetComponent<engine::ui::Collider>()->enabled());
  ASSERT_EQ(UI::HitTest(spot), back);
  drag(spot, 100, 5);
  engine::App::Advance(0.5);
  EXPECT_EQ(pager->currentPageIndex, 0);
  EXPECT_FLOAT_EQ(pager->menuToScroll->localPosition().x, 0);
  EXPECT_TRUE(ui->alreadyMainMenu);
}

// The gate is at 10 and the lock names level 9, because a lastLevel of 9 is already enough to open
// the shop. InitUI has to run again after each change, since it is what sets the lock and its
// text.
TEST_F(MenuTest, TheShopLockNamesTheLevelBeforeTheGate) {
  Boot();
  ui->shopEnableLevel = 10;
  ui->InitUI();
  EXPECT_TRUE(ui->shopLock->activeSelf());
  EXPECT_NE(ui->shopLockLbl->text().find("9"), std::string::npos);
  GameManager::lastLevel = 9;
  ASSERT_NE(ui->tutorialManager, nullptr);
  // Switched on before the second InitUI, so that the newly opened shop brings up its tutorial.
  puzzle::TutorialManager::enabled = true;
  ui->InitUI();
  engine::App::Advance(0.5);
  EXPECT_FALSE(ui->shopLock->activeSelf());
  EXPECT_EQ(ui->tutorialManager->currentTutorial, puzzle::TutorialType::shop);
}

TEST_F(MenuTest, OnlineSwitchedOffRemotelyShowsTheLockedFaceAndTheRepairNotice) {
  // Stored before Boot so that the start finds it. The data member is itself JSON text inside a
  // string, hence the escaped quotes around online_onoff.
  engine::Prefs::SetString("appConfig", R"({"version":"1.0.0","active":true,"data":"{\"online_onoff\":0}"})");
  Boot();
  GameManager::lastLevel = 200;
  ui->InitUI();
  EXPECT_FALSE(ui->onlineBtnButton->isEnabled());
  EXPECT_TRUE(ui->onlineBtnButton2->isEnabled());
  // The notice is not expected at once; the label is read only after 16 seconds.
  engine::App::Advance(16);
  EXPECT_FALSE(ui->onlinePlayerLbl->text().empty());
}

// Opening the settings sets the flag and pushes the popup at once, while the music button is still
// right of x = 0 after 0.1 seconds and rests there a second later. Going back to the menu must
// leave both an empty popup stack and the MainMenu state.
TEST_F(MenuTest, TheInGameSettingsSlideInOnceAndLeaveForTheMenuInOrder) {
  Boot();
  ui->Switch(shell::UIState::InGame);
  shell::UISetting* s = ui->uISetting;
  s->settingOn_Off(true);
  EXPECT_TRUE(ui->ingameSetting);
  EXPECT_TRUE(ui->popupManager->IsOpen(PopupType::ingameSetting));
  engine::App::Advance(0.1);
  float startX = s->music->gameObject().localPosition().x;
  EXPECT_GT(startX, 0);  // still coming in from the right
  engine::App::Advance(1);
  EXPECT_FLOAT_EQ(s->music->gameObject().localPosition().x, 0);
  EXPECT_FALSE(s->firstInit);
  s->BackToMainMenu();
  engine::App::Advance(1);
  EXPECT_EQ(ui->popupManager->count(), 0);
  EXPECT_EQ(ui->currentState, shell::UIState::MainMenu);
}

// Unlike BackToMainMenu, the back key takes away the settings popup and its flag but leaves the
// state at InGame.
TEST_F(MenuTest, TheBackKeyClosesOnlyTheInGameSettings) {
  Boot();
  ui->Switch(shell::UIState::InGame);
  ui->uISetting->settingOn_Off(true);
  engine::App::Advance(1);
  engine::ui::UI::InjectBack();
  engine::App::Advance(1);
  EXPECT_FALSE(ui->ingameSetting);
  EXPECT_EQ(ui->popupManager->count(), 0);
  EXPECT_EQ(ui->currentState, shell::UIState::InGame);
}

TEST_F(MenuTest, TabsSelectByName) {
  Boot();
  auto* strip = engine::GameObject::Create("Tabs");
  auto* tabs = strip->AddComponent<shell::UITab>();
  for (const char* n : {"coin_shop", "cosmetic_shop"}) {
    auto* b = engine::GameObject::Create(n, strip);
    b->AddComponent<engine::ui::Sprite>("tab", engine::Vec2{200, 106});
    tabs->tabs.push_back({n, b->AddComponent<engine::ui::Button>(), nullptr});
  }
  // Called by hand after the list is filled, as it makes the first entry the current one.
  tabs->Awake();
  EXPECT_EQ(tabs->current()->name, "coin_shop");
  tabs->SelectTab("cosmetic_shop");
  // Leaves time for the selected tab to grow from the 106 it was created with to 139.
  engine::App::Advance(0.5);
  EXPECT_EQ(tabs->current()->name, "cosmetic_shop");
  EXPECT_EQ(tabs->tabs[1].tab->gameObject().GetComponent<engine::ui::Sprite>()->spriteName(), tabs->activeSprite);
  EXPECT_EQ(tabs->tabs[0].tab->gameObject().GetComponent<engine::ui::Sprite>()->spriteName(), tabs->deactiveSprite);
  EXPECT_FLOAT_EQ(tabs->tabs[1].tab->gameObject().GetComponent<engine::ui::Sprite>()->height(), 139);
  // A name that no tab carries must leave the selection as it was.
  tabs->SelectTab("nothing");
  EXPECT_EQ(tabs->current()->name, "cosmetic_shop");
}

namespace {
// Answers the "Initial" message by writing its tag to a log it does not own, so the log shows who
// was called and in which order.
struct Counter : engine::Component {
  std::vector<std::string>* log;
  std::string tag;
  Counter(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {
    Answers("Initial", [this] { log->push_back(tag); });
  }
};
}  // namespace

TEST_F(MenuTest, TheStartUpListSkipsWhatIsGoneAndWhatDoesNotAnswer) {
  std::vector<std::string> log;
  auto* a = engine::GameObject::Create("A");
  a->AddComponent<Counter>(&log, "a");
  auto* gone = engine::GameObject::Create("Gone");
  gone->AddComponent<Counter>(&log, "gone");
  auto* silent = engine::GameObject::Create("Silent");
  auto* b = engine::GameObject::Create("B");
  b->AddComponent<Counter>(&log, "b");
  auto* list = engine::GameObject::Create("List");
  auto* scripts = list->AddComponent<shell::InitialScripts>();
  // Listed in another order than created, so "b" before "a" proves that the list's order counts.
  // One target is destroyed after it was listed, and another has no component that answers; both
  // must be passed over without an error in the log.
  scripts->targets = {b, gone, silent, a};
  engine::GameObject::Destroy(gone);
  engine::LogCapture capture;
  scripts->Initial();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

// The first start creates the client id that the ban is stored under. Close and Open then begin a
// second run, which must find the same id and the same backend store, or the login would not meet
// the ban.
TEST_F(MenuTest, ABanTheLoginReportsKeepsTheGameSceneClosed) {
  UseLocalBackend();
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  std::string id = engine::Prefs::GetString("client_id", "");
  ASSERT_FALSE(id.empty());
  backendStore->SetBanned(id, true);
  Close();
  Open();
  Start();
  // Waits for the stored flag and not for the menu, which must not appear in this run. The two
  // further seconds give the game scene time to open if the ban failed to hold it back.
  ASSERT_TRUE(PumpUntil([] { return engine::Prefs::GetString("banned", "") == "true"; }));
  engine::App::Advance(2);
  EXPECT_EQ(UIManager::instance, nullptr);
  auto* box = shell::Startup::instance->popup.get();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isShowing());
}

TEST_F(ShellTest, BoardCoinsLandOnTheCoinHeaderAndCountThereUpToTheBalance) {
  BuildStack({});
  auto* header = engine::GameObject::Create("CoinHeader");
  ui->coindistination = engine::GameObject::Create("Icon", header);
  ui->coinLbl = header->AddComponent<engine::ui::Label>("300");
  ui->lastUIcoin = 300;
  core::GameManager::goldCoin = 302;  // two tiles lit; their coins are in flight
  shell::ShellGameplayHost host;
  host.ui = ui;
  EXPECT_EQ(host.CoinDestination(), ui->coindistination);
  // Each landing adds one to the shown 300 but stops at the balance of 302, so a third landing
  // changes nothing.
  for (const char* shown : {"301", "302", "302"}) {
    host.CoinLanded();
    EXPECT_EQ(ui->coinLbl->text(), shown);
  }
  shell::ShellGameplayHost detached;
  EXPECT_EQ(detached.CoinDestination(), nullptr);
  detached.CoinLanded();  // no screen controller: nothing to count, no crash
}

TEST_F(MenuTest, TheNoMagicCardsVideoButtonClosesEveryPopupAndAsksForTheMagicVideo) {
  Boot();
  // The online lobby found too little magic for the stake.
  ui->popupManager->OpenPopup(PopupType::OnlineGame);
  ui->popupManager->OpenPopup(PopupType::noMagic);
  // Lets the popup finish opening before its button is looked up and tapped.
  engine::App::Advance(0.5);
  engine::GameObject* button = ui->popupManager->Entry(PopupType::noMagic)->popup->child(0)->Find("ExtraMagic");
  ASSERT_NE(button, nullptr);
  testing_frames::Tap(button);
  engine::App::Advance(0.5);
  EXPECT_FALSE(ui->popupManager->Entry(PopupType::noMagic)->popup->activeSelf());
  EXPECT_FALSE(ui->popupManager->Entry(PopupType::OnlineGame)->popup->activeSelf());
  // The video's wait overlay (offline: its no-connection notice) is what shows now.
  ASSERT_GT(ui->popupManager->count(), 0);
  EXPECT_EQ(ui->popupManager->topType(), PopupType::ads);
}
