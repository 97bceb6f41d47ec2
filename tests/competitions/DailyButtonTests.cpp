// The main menu's daily button in the real game scene: its state texts and the pool count-up.
#include "CompetitionsFixture.h"
#include "competitions/CompetitionTexts.h"
#include "engine/text/Shaper.h"

using competitions::DailyCrossword;
namespace texts = competitions::texts;

TEST_F(CompetitionsTest, TheDailyButtonSaysTheFeaturesStateAndCountsThePoolUp) {
  Boot();
  struct Case {
    const char* data;
    int level;
    const char* name;
    bool connected;
    const char* line;
  };
  for (Case c : {Case{R"({"dc_onoff":0})", 30, "Sara", true, texts::kUnderRepair},
                 Case{"{}", 4, "Sara", true, texts::kOpensLater}, Case{"{}", 30, "", false, texts::kRegisterPlease},
                 Case{"{}", 30, "Sara", false, texts::kConnectPlease}}) {
    gm->appConfig.data = c.data;
    core::GameManager::lastLevel = c.level;
    engine::Prefs::SetString("name", c.name);
    online = c.connected;
    daily->UpdateCrosswordButtonUI(false);
    EXPECT_EQ(daily->rewardLine(), c.line) << c.data << c.level << c.name;
  }
  EXPECT_EQ(daily->dailyBtn_Lbl->text(), engine::text::Shape(texts::kTodaysPrizes));
  core::GameManager::lastLevel = 4;
  daily->UpdateCrosswordButtonUI(false);
  EXPECT_EQ(daily->dailyBtn_Lbl->text(), engine::text::Shape(texts::kEnableInSeason));
  // A pool of 1650 after 1200 shown: steps of 100, then the rest.
  gm->appConfig.data = "{}";
  core::GameManager::lastLevel = 30;
  engine::Prefs::SetString("name", "Sara");
  online = true;
  ui->popupManager->CloseAll();
  ASSERT_TRUE(Pump([&] { return ui->popupManager->count() == 0; }));
  struct Count {
    const char* shown;
    const char* pool;
    std::vector<std::string> seen;
  };
  for (Count c : {Count{"1200", "1650", {"1300", "1400", "1500", "1600", "1650"}}, Count{"1650", "1000", {"1000"}},
                  Count{texts::kConnectPlease, "500", {"500"}}}) {
    daily->SetRewardLine(c.shown);
    daily->depositeCoin = c.pool;
    daily->depositUpdateComplete = daily->StartRoutine(daily->UpdateUI_DailyCrossword_Deposit());
    std::vector<std::string> seen;
    ASSERT_TRUE(testing_frames::RunUntil([&] {
      if (seen.empty() ? daily->rewardLine() != c.shown : seen.back() != daily->rewardLine()) seen.push_back(daily->rewardLine());
      return daily->depositUpdateComplete == 0;
    }, 10));
    EXPECT_EQ(seen, c.seen) << c.shown;
  }
}

// A new player registers on the leaderboard page: the daily button stops asking to register at
// once, with the pool's amount, instead of at the next refresh minutes later.
TEST_F(CompetitionsTest, RegisteringShowsThePoolOnTheDailyButtonAtOnce) {
  UseLocalBackend();
  Boot();
  ASSERT_EQ(daily->rewardLine(), texts::kRegisterPlease);
  RegisterName("Sara");
  // The daily panel the registration opened is closed again: the count shows on the main menu.
  ASSERT_TRUE(Pump([&] { return ui->popupManager->count() > 0; }));
  ui->popupManager->CloseAll();
  ASSERT_TRUE(Pump([&] { return daily->rewardLine() != texts::kRegisterPlease; }, 10000));
  EXPECT_EQ(daily->rewardLine().find_first_not_of("0123456789"), std::string::npos) << daily->rewardLine();
}
