// The remote tuning keys of the level controller: a value beyond 32 bits is refused and the
// defaults apply, instead of a wrapped number slipping through.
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

}  // namespace
}  // namespace play
