// The life of a puzzle across starts: what one puzzle leaves running must not reach the next,
// and what each game type resets at its start.
#include "PlayFixture.h"

namespace play {
namespace {

using core::GameManager;
using puzzle::GameScreen;
using puzzle::GameTyp;
using puzzle::WordType;

class LevelLifeTest : public PlayFixture {};

TEST_F(LevelLifeTest, ARepeatStillJudgedWhenThePlayerLeavesDoesNotStallTheNextStart) {
  Build();
  screen.storyManager->StartLastLevel();
  engine::App::Advance(2.0);
  ASSERT_EQ(Enter(kBar), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return wpm().currentLevel->boardWords[0]->isOn && wpm().checkCrossword == 0; }, 3.0));
  // The repeat's panel keeps its judging routine alive for most of a second...
  ASSERT_EQ(Enter(kBar), WordType::Repeat);
  ASSERT_EQ(wpm().checkCrossword, 1);
  // ...while the player goes back and plays the level again at once.
  wpm().StartRoutine(wpm().ClearBoard());
  host->Switch(GameScreen::MainMenu);
  engine::App::Step();
  screen.storyManager->StartLastLevel();
  ASSERT_TRUE(wpm().currentLevel);
  engine::App::Advance(2.0);  // the old routine has ended by now
  EXPECT_EQ(wpm().checkCrossword, 0);
  EXPECT_EQ(Enter(kBad), WordType::Correct);
  EXPECT_TRUE(RunUntil([&] { return wpm().endLevel; }, 3.0)) << "the resumed level still ends";
}

TEST_F(LevelLifeTest, OnlyATurnBasedDuelStartsTheCombosAgain) {
  Build();
  struct Case {
    GameTyp type;
    bool reset;
  };
  for (const Case c : {Case{GameTyp::designed, false}, Case{GameTyp::daily, false}, Case{GameTyp::challenge, false},
                       Case{GameTyp::realTime, false}, Case{GameTyp::turnBase, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    puzzle::WordPuzzleManager::setMyCombo(3);
    puzzle::WordPuzzleManager::setP2Combo(2);
    auto level = std::make_shared<puzzle::Level>();
    ASSERT_TRUE(level->FromJson(Level2()));
    level->levelNumber = -2;
    host->Switch(GameScreen::InGame);
    wpm().StartGame(c.type, level, [] {});
    EXPECT_EQ(puzzle::WordPuzzleManager::myCombo(), c.reset ? 0 : 3);
    EXPECT_EQ(puzzle::WordPuzzleManager::p2Combo(), c.reset ? 0 : 2);
    wpm().StartRoutine(wpm().ClearBoard());
    engine::App::Advance(1.0);
  }
}

}  // namespace
}  // namespace play
