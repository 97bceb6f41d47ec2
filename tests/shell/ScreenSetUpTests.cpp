/*
 * Checks how the shell sets itself up and keeps its main menu current: the resolution chosen for a
 * screen's shape, the console's line limit, the play button's level, coin marker and rating popup,
 * the ad limit's countdown, and what a pause saves and reports. The first two tests build a single
 * component on a bare engine and reset it before and after. The others boot the whole game through
 * a fixture, then set the story, level or timer state by hand and run the menu's own update to see
 * what it shows.
 */
#include <gtest/gtest.h>

#include "EconomySavesRecorded.h"
#include "GameFixture.h"
#include "core/TimeManager.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "shell/Console.h"
#include "shell/GameSetting.h"
#include "shell/PopupManager.h"

using core::GameManager;
using shell::GameSetting;
using shell::ScreenRatio;
using shell::UIManager;

// The shape comes from the long side over the short one: 1920/1080 is about 1.78 and normal,
// 2048/1536 about 1.33 and tablet, and 1.7 itself still counts as normal. The flag says whether
// the size is upright. A quality with no entry in the shape's list logs an error and applies
// nothing, so the count stays at 1.
TEST(ScreenSetUp, TheShapeDecidesTheResolutionList) {
  EXPECT_EQ(GameSetting::ShapeOf({1080, 1920}, true), ScreenRatio::normal);
  EXPECT_EQ(GameSetting::ShapeOf({1536, 2048}, true), ScreenRatio::tablet);
  EXPECT_EQ(GameSetting::ShapeOf({1000, 1700}, true), ScreenRatio::normal);  // exactly 1.7
  EXPECT_EQ(GameSetting::ShapeOf({1920, 1080}, false), ScreenRatio::normal);
  engine::App::Reset();
  auto* s = engine::GameObject::Create("Setting")->AddComponent<GameSetting>();
  s->resolutions = {{ScreenRatio::tablet, {{768, 1024}}}, {ScreenRatio::normal, {{540, 960}, {720, 1280}, {1080, 1920}}}};
  std::vector<std::pair<int, int>> applied;
  // Takes the place of the real resolution change and notes each request, so the test never
  // touches a window.
  s->applyResolution = [&](int w, int h) { applied.push_back({w, h}); };
  s->SetResolution();
  EXPECT_EQ(applied, (std::vector<std::pair<int, int>>{{1080, 1920}}));
  s->resolutionQuality = shell::ResolutionQuality::veryHigh;
  engine::LogCapture log;
  s->SetResolution();
  EXPECT_TRUE(log.Contains("Resolution Setting Error! : ", engine::LogLevel::Error));
  EXPECT_EQ(applied.size(), 1u);
  engine::App::Reset();
}

TEST(ScreenSetUp, TheConsoleKeepsTheNewestLinesWithinItsLimit) {
  engine::App::Reset();
  auto* c = engine::GameObject::Create("Console")->AddComponent<shell::Console>();
  c->logLimit = 3;
  for (int i = 0; i < 6; ++i) c->HandleLog(engine::LogLevel::Info, "line " + std::to_string(i));
  auto e = c->entries();
  ASSERT_EQ(e.size(), 4u);  // more than the limit: the oldest goes before each new one
  EXPECT_EQ(e.back().message, "line 5");
  c->logAll = false;
  c->HandleLog(engine::LogLevel::Info, "left out");
  EXPECT_EQ(c->entries().back().message, "line 5");
  engine::Log::Warning("from the engine log");
  EXPECT_EQ(c->entries().back().message, "from the engine log");
  engine::App::Reset();
}

// Boot() fills gm and ui and must come first in a test, except for a bridge factory, which has to
// be set before it to be used at start-up.
class PlayButtonTest : public GameTest {
 public:
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;
  std::vector<bool> told;  // what the plug-in heard of the game running (lives past the quit)
  void Boot() {
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(1);
    gm = GameManager::instance;
    ui = UIManager::instance;
  }
};

TEST_F(PlayButtonTest, RateUsOpensEarlyInTheThirdSeasonAfterAWin) {
  Boot();
  ASSERT_NE(ui->storyManager, nullptr);
  ui->storyManager->lastActiveSeason = 2;
  // Seasons count from 0, so index 2 is the third and begins after level 40. A lastLevel of 41 is
  // just inside it, and the button shows the next level, 42.
  ui->storyManager->lastLevelInSeason = {20, 40, 100};
  GameManager::lastLevel = 41;
  ui->StartRoutine(ui->LevelUiUpdate(true));
  engine::App::Advance(1);
  EXPECT_EQ(ui->gameLevel->text(), "42");
  EXPECT_TRUE(ui->popupManager->IsOpen(shell::PopupType::rateUs));
  // Without this the popup from the first update would still be open and the check after the
  // second would fail whatever rateUsCheck did.
  ui->popupManager->CloseAll();
  GameManager::rateUsCheck = 1;
  ui->StartRoutine(ui->LevelUiUpdate(true));
  engine::App::Advance(1);
  EXPECT_FALSE(ui->popupManager->IsOpen(shell::PopupType::rateUs));
}

TEST_F(PlayButtonTest, TheCoinMarkerShowsOnLevelsThatPayCoins) {
  Boot();
  ASSERT_NE(ui->storyManager, nullptr);
  ui->storyManager->lastActiveSeason = 0;
  // The marker goes by lastLevel as it stands: 3 is in the list and shows it, 4 is not and hides
  // it.
  ui->storyManager->seasonsData.at(0).levelWithCoin = {3};
  GameManager::lastLevel = 3;
  ui->StartRoutine(ui->LevelUiUpdate(false));
  engine::App::Advance(0.5);
  EXPECT_TRUE(ui->playButtonCoin->activeSelf());
  GameManager::lastLevel = 4;
  ui->StartRoutine(ui->LevelUiUpdate(false));
  engine::App::Advance(0.5);
  EXPECT_FALSE(ui->playButtonCoin->activeSelf());
}

TEST_F(PlayButtonTest, TheAdLimitGreysTheButtonsAndCountsDown) {
  Boot();
  gm->timeManager->AddTimer(core::Timer("ShowAdLimit", 3, 3, "", "", false, std::nullopt));
  ui->SetAdsTimerLbl();
  EXPECT_TRUE(ui->noMonyLbl_Obj->activeSelf());
  EXPECT_EQ(ui->noMonyLbl->text(), "00:00:03");
  // Runs past the timer's three seconds with some to spare, so the label has had time to notice
  // the end and hide itself.
  engine::App::Advance(4.5);
  EXPECT_FALSE(ui->noMonyLbl_Obj->activeSelf());
  // A timer with nothing left on it counts as none (it used to recurse until the stack ran out).
  for (int left : {0, -5}) {
    gm->timeManager->AddTimer(core::Timer("ShowAdLimit", 3, left, "", "", false, std::nullopt));
    ui->SetAdsTimerLbl();
    EXPECT_FALSE(ui->noMonyLbl_Obj->activeSelf()) << left;
    // Takes the spent timer away so the next pass finds only its own under that name.
    gm->timeManager->RemoveTimer("ShowAdLimit");
  }
}

namespace {
// The Linux plug-in, with the game-running flag it was last told.
struct RunningBridge : services::LinuxBridge {
  // Not owned: it points into the fixture, so the record can still be written to and read while
  // the bridge is being torn down.
  std::vector<bool>* told;
  RunningBridge(std::string file, std::vector<bool>* t) : LinuxBridge(std::move(file), [](auto&) { return true; }), told(t) {}
  void SetGameRunning(bool running) override {
    told->push_back(running);
    LinuxBridge::SetGameRunning(running);
  }
};
}  // namespace

TEST_F(PlayButtonTest, APauseSavesAndTellsThePlugInAndAResumeTakesTheReminderOff) {
  services::AndroidServices::SetBridgeFactory(
      [this] { return std::make_unique<RunningBridge>(engine::DataDir::PathOf("timers.json"), &told); });
  Boot();
  auto calls = EconomySavesRecorded::Install(ui);
  // Not connected to the realtime service: nothing to disconnect.
  struct Online : shell::OnlinePort {
    // Borrowed from the recorder held by the test, so this port and the recorder write into one
    // list and their order can be compared.
    std::vector<std::string>* calls;
    explicit Online(std::vector<std::string>* c) : calls(c) {}
    void Disconnect() override { calls->push_back("disconnect"); }
  };
  ui->ports.Register(std::make_unique<Online>(calls.get()));
  // The hint-help reminder: the pause asks the level controller to arm it (it notes the
  // reminder's length), the resume takes it off.
  gm->storyManager->lastActiveSeason = 1;
  // Removed first so that finding the key afterwards proves this pause wrote it.
  engine::Prefs::DeleteKey(puzzle::WordPuzzleManager::kHelpTimerDuration);
  gm->timeManager->AddTimer(core::Timer("HintHelp", 600, 600, "", "", false, std::nullopt));
  // Drops what the bridge was told during start-up, leaving only the pause and the resume to
  // compare.
  told.clear();
  // One call covers going away and coming back, which is why the bridge hears false and then true.
  // The recorder must hold only the cosmetics call, with no disconnect.
  engine::App::Pause(2);
  EXPECT_EQ(*calls, (std::vector<std::string>{"cosmetics"}));
  EXPECT_TRUE(engine::Prefs::HasKey(puzzle::WordPuzzleManager::kHelpTimerDuration));
  EXPECT_EQ(gm->timeManager->FindTimerWithName("HintHelp"), -1);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  EXPECT_FALSE(engine::Prefs::GetString("gameData", "").empty());
  EXPECT_FALSE(engine::Prefs::GetString("iosTimers", "").empty());
}
