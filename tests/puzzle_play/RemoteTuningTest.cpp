// The remote tuning keys of the level controller: a value beyond 32 bits, or a price below
// zero, is refused and the defaults apply, instead of a wrapped number or a paying price
// slipping through.
#include "PlayFixture.h"

namespace play {
namespace {

class RemoteTuningTest : public PlayFixture {};

TEST_F(RemoteTuningTest, OutOfRangeTuningFallsBackToTheDefaults) {
  Build();
  gm->appConfig.data = R"({"buy_time":"150","buy_time_2":250,"buy_time_3":450,"analytics_coin":7,"weather":2})";
  wpm().InitGameFromBackEnd();
  EXPECT_EQ(puzzle::WordPuzzleManager::buyTime(), 150);
  EXPECT_EQ(puzzle::WordPuzzleManager::buyTime_3(), 450);
  gm->appConfig.data = R"({"buy_time":4294967396,"buy_time_2":250,"buy_time_3":450,"analytics_coin":7,"weather":2})";
  wpm().InitGameFromBackEnd();
  EXPECT_EQ(puzzle::WordPuzzleManager::buyTime(), 100);
  EXPECT_EQ(puzzle::WordPuzzleManager::buyTime_2(), 200);
}

TEST_F(RemoteTuningTest, APriceBelowZeroIsRefusedAndBuyingTimeCharges) {
  Build();
  for (const char* key : {"buy_time", "buy_time_2", "buy_time_3"}) {
    SCOPED_TRACE(key);
    engine::Json data = engine::Json::parse(R"({"buy_time":50,"buy_time_2":80,"buy_time_3":120,"analytics_coin":7,"weather":2})");
    data[key] = -500;
    gm->appConfig.data = data.dump();
    wpm().InitGameFromBackEnd();
    EXPECT_EQ(puzzle::WordPuzzleManager::buyTime(), 100);
    EXPECT_EQ(puzzle::WordPuzzleManager::buyTime_2(), 200);
    EXPECT_EQ(puzzle::WordPuzzleManager::buyTime_3(), 400);
    EXPECT_EQ(wpm().wether, 4);
  }
  // Prices of zero are a free offer, and taken.
  gm->appConfig.data = R"({"buy_time":0,"buy_time_2":80,"buy_time_3":120,"analytics_coin":7,"weather":2})";
  wpm().InitGameFromBackEnd();
  EXPECT_EQ(puzzle::WordPuzzleManager::buyTime(), 0);
  EXPECT_EQ(puzzle::WordPuzzleManager::buyTime_3(), 120);
}

}  // namespace
}  // namespace play
