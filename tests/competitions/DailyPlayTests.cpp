// The daily crossword through the real game scene against the local backend.
#include "CompetitionsFixture.h"
#include "competitions/CompetitionTexts.h"
#include "competitions/DateSerial.h"
#include "core/PlayerData.h"
#include "engine/text/Shaper.h"

using competitions::DailyCrossword;
using core::GameManager;

TEST_F(CompetitionsTest, TheFiveDailyCrosswordsFillThePotAndTheScoreRanksOnTheBoard) {
  UseLocalBackend();
  backendStore->SetConfig("data", R"({"ui_dailyboard_update_rate": 1})");
  Boot();
  QuickPanels();
  RegisterName("Sara");
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(Pump([&] { return PanelOpen() || ui->popupManager->IsOpen(shell::PopupType::prepareCrossword); }));
  ui->popupManager->CloseAll();
  ASSERT_TRUE(Pump([&] { return ui->popupManager->count() == 0; }));
  // The daily button opens the panel: nothing solved, the play face.
  TapWhenOnTop(daily->crosswordBtn);
  ASSERT_TRUE(Pump([&] { return PanelOpen(); }));
  EXPECT_EQ(PlayFace(), engine::text::Shape(competitions::texts::kStart));
  const int coinsBefore = GameManager::goldCoin.get();
  const int expectedLetters[] = {4, 4, 5, 5, 6};
  const int expectedPot[] = {10, 25, 45, 70, 200};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(WaitReady()) << i;
    EXPECT_EQ(static_cast<int>(daily->dailyCrossword->Horoof.size()), expectedLetters[i]) << i;
    ASSERT_TRUE(PlayFromPanel()) << i;
    EXPECT_EQ(DailyCrossword::solvedDailyLevels(), i + 1);
    EXPECT_EQ(DailyCrossword::dailyCrosswordCoin(), expectedPot[i]);
    EXPECT_EQ(panel->coinLbl->text(), std::to_string(expectedPot[i]));
  }
  // Special items were collected along the way and their score went up with the profile.
  const int score = GameManager::score_online.get();
  EXPECT_GT(score, 0);
  EXPECT_EQ(DailyCrossword::dailyScoreHolder(), 0);
  // The pot is collected on the panel, which then offers an extra crossword for 100.
  EXPECT_EQ(PlayFace(), engine::text::Shape(competitions::texts::kCollectPot));
  TapWhenOnTop(ActionButton());
  EXPECT_EQ(GameManager::goldCoin.get(), coinsBefore + 200);
  EXPECT_EQ(DailyCrossword::dailyCrosswordCoin(), 0);
  EXPECT_TRUE(panel->buyFaceShown());
  EXPECT_EQ(panel->costLbl->text(), "100");
  // Buying pays into today's prize pool before the sixth (hard) crossword opens; leaving it
  // for the main menu, the button's refresh shows the pool.
  ASSERT_TRUE(WaitReady());
  EXPECT_EQ(daily->dailyCrossword->Horoof.size(), 6u);
  TapWhenOnTop(ActionButton());
  ASSERT_TRUE(Pump([&] { return ui->currentState == shell::UIState::InGame; }));
  EXPECT_EQ(GameManager::goldCoin.get(), coinsBefore + 200 - 100);
  EXPECT_EQ(GameManager::sink_daily_crossword_count.get(), 1);
  ASSERT_TRUE(Pump([&] { return backendStore->ChangePool("leaderboard/daily/" + Today(), 0) == 100; }));
  // Opening the same extra crossword again would cost nothing.
  EXPECT_EQ(DailyCrossword::lastDailyLevel(), DailyCrossword::solvedDailyLevels());
  engine::App::Advance(1);
  engine::ui::UI::InjectBack();
  ASSERT_TRUE(Pump([&] { return AtMainMenu(); }));
  ASSERT_TRUE(Pump([&] { return daily->dailyBtn_rewardLbl->text() == "100"; }));
  // The daily board: the player is first.
  ui->pager()->SwitchToPage({1, -1});
  ASSERT_TRUE(Pump([&] { return lb->isDailyUpdated && lb->currentBoard == "daily" && lb->c_generate == 0; }));
  EXPECT_EQ(lb->dailyGeneratedBoard.pos, 0);
  ASSERT_EQ(lb->dailyGeneratedBoard.Items.size(), 1u);
  EXPECT_EQ(lb->dailyGeneratedBoard.Items[0].score, GameManager::score_online.get());
  EXPECT_EQ(lb->userleaderBoardItem->playerRankLbl->text(), "1");
  EXPECT_TRUE(lb->userleaderBoardItem->rankIcons[0]->activeSelf());
  EXPECT_EQ(lb->depositLbl->text(), "100");
}

TEST_F(CompetitionsTest, AfterMidnightTheDayRollsOverLocksAWhileAndStartsEasy) {
  // The backend's clock stands 8 s before midnight, so the game's end-of-day timer is short.
  UseLocalBackend({{"scoreBlockerTimerDuration", 120}});
  backend::AdvanceClock(*backendStore, NextLocalMidnight() - 8 - std::time(nullptr));
  // A day in progress: three crosswords solved, a pot not yet collectable.
  core::PlayerData::Save("solvedDailyLevels", 3, true);
  core::PlayerData::Save("dailyCrosswordCoin", 45, true);
  Boot();
  core::PlayerData::Save("name", std::string("Sara"), true);  // registered (the first login restores the profile)
  QuickPanels();
  ASSERT_TRUE(Pump([&] { return gm->timeManager->Hastimer("DailyTimer"); }));
  EXPECT_LE(gm->timeManager->Find("DailyTimer")->timeRemain, 9);
  ASSERT_TRUE(WaitReady());
  EXPECT_EQ(daily->dailyCrossword->Horoof.size(), 5u);  // the day's fourth: a medium one
  // Midnight passes on the backend; the timer ends the day.
  backend::AdvanceClock(*backendStore, 20);
  ASSERT_TRUE(Pump([&] { return DailyCrossword::scoreBlocker() == 1; }));
  EXPECT_EQ(DailyCrossword::solvedDailyLevels(), 0);
  EXPECT_EQ(DailyCrossword::dailyCrosswordCoin(), 45);  // the pot waits to be collected
  EXPECT_EQ(DailyCrossword::dailyCrosswordReady(), 0);  // the old day's crossword is gone
  ASSERT_TRUE(gm->timeManager->Hastimer("ScoreBlocker"));
  const int lock = gm->timeManager->Find("ScoreBlocker")->timeRemain;
  EXPECT_GT(lock, 60);
  EXPECT_LE(lock, 120);
  // While locked the daily button opens the lock notice, and the day has rolled over.
  ui->popupManager->CloseAll();
  ASSERT_TRUE(Pump([&] { return ui->popupManager->count() == 0; }));
  TapWhenOnTop(daily->crosswordBtn);
  ASSERT_TRUE(Pump([&] { return ui->popupManager->IsOpen(shell::PopupType::crosswordLock); }))
      << engine::Prefs::GetString("name", "?") << " page " << ui->pager()->currentPageIndex << " t=" << engine::Time::time();
  EXPECT_EQ(competitions::CompareDays(daily->last_daily_timer_done_online(),
                                      *core::TimeManager::ParseInvariant(gm->appConfig.server_time)), 0);
  ui->popupManager->CloseAll();
  // The new day's line starts with an easy crossword.
  ASSERT_TRUE(WaitReady());
  EXPECT_EQ(daily->dailyCrossword->Horoof.size(), 4u);
  // When the lock ends the panel opens: the old day's pot is collectable.
  ASSERT_TRUE(testing_frames::RunUntil([] { return DailyCrossword::scoreBlocker() == 0; }, lock + 2));
  ASSERT_TRUE(Pump([&] { return ui->popupManager->count() == 0; }));
  TapWhenOnTop(daily->crosswordBtn);
  ASSERT_TRUE(Pump([&] { return PanelOpen(); }));
  EXPECT_EQ(PlayFace(), engine::text::Shape(competitions::texts::kCollectPot));
  TapWhenOnTop(ActionButton());
  EXPECT_EQ(DailyCrossword::dailyCrosswordCoin(), 0);
  EXPECT_EQ(PlayFace(), engine::text::Shape(competitions::texts::kStart));
}
