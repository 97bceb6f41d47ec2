// The life of a puzzle across starts: what one puzzle leaves running must not reach the next,
// and what each game type resets at its start.
#include "PlayFixture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Texture.h"
#include "puzzle/clickManager.h"
#include "puzzle/find.h"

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

// A challenge's clock comes from the challenge: none without a limit, an unfinished one goes
// on, a run-out one starts again; time-up sets the attempt aside and bought time brings it back.
TEST_F(LevelLifeTest, AChallengeClockFollowsItsChallenge) {
  Build();
  int limit = 0;
  std::shared_ptr<puzzle::Level> setAside;
  wpm().challengeTime = [&limit] { return limit; };
  wpm().challengeSetAside = [&setAside](const std::shared_ptr<puzzle::Level>& current) {
    setAside = std::make_shared<puzzle::Level>(*current);
  };
  wpm().challengeRestore = [&setAside] { return std::make_shared<puzzle::Level>(*setAside); };
  auto start = [&](int stored) {
    engine::Prefs::SetInt("challenge_timer", stored);
    auto level = std::make_shared<puzzle::Level>();
    EXPECT_TRUE(level->FromJson(Level2()));
    level->levelNumber = -3;
    host->Switch(GameScreen::InGame);
    wpm().StartGame(GameTyp::challenge, level, [] {});
  };
  struct Case {
    int limit, stored, shown;  // shown -1: no clock
  };
  for (const Case c : {Case{0, 0, -1}, Case{90, 45, 45}, Case{90, 0, 90}}) {
    SCOPED_TRACE(c.limit * 1000 + c.stored);
    limit = c.limit;
    start(c.stored);
    EXPECT_EQ(wpm().challengeTimer_obj->activeSelf(), c.shown >= 0);
    if (c.shown >= 0) EXPECT_EQ(engine::Prefs::GetInt("challenge_timer", 0), c.shown);
    wpm().StartRoutine(wpm().ClearBoard());
    engine::App::Advance(1.0);
  }

  limit = 90;
  start(2);
  engine::App::Advance(1.5);
  EXPECT_EQ(Enter(kSard), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return host->TopPopup() == puzzle::PuzzlePopup::buyChallengeTime; }, 5.0));
  ASSERT_TRUE(setAside);
  EXPECT_EQ(setAside->boardWords.size(), 2u);
  EXPECT_TRUE(wpm().currentLevel->boardWords.empty());
  const int coins = GameManager::goldCoin;
  wpm().BuyExtraTime();
  EXPECT_EQ(GameManager::goldCoin, coins - 100);
  EXPECT_EQ(engine::Prefs::GetInt("challenge_timer", 0), 30);
  EXPECT_EQ(wpm().currentLevel->boardWords.size(), 2u);
  EXPECT_EQ(Enter(kSabad), WordType::Correct);
  EXPECT_TRUE(RunUntil([&] { return wpm().endLevel; }, 3.0));
  wpm().StopLevelTimer();
}

TEST_F(LevelLifeTest, TheSmallSceneComponentsAndTheLastWordsDiagnostic) {
  Build();
  screen.storyManager->StartLastLevel();
  engine::App::Advance(2.0);
  struct Case {
    std::vector<engine::Vec2> places;
    bool logged;
  };
  // Word 0 is بار across from (4, 1), word 1 باد down from the same cell.
  for (const Case& c : {Case{{{0, 0}, {1, 0}}, true}, Case{{{0, 1}, {1, 1}}, false}, Case{{{0, 0}}, true}}) {
    engine::LogCapture log;
    wpm().CheckOffTiles(c.places);
    EXPECT_EQ(log.Contains("last words"), c.logged) << c.places.size();
  }

  engine::GameObject* button = engine::GameObject::Create("StoreButton");
  auto* animator = button->AddComponent<engine::ui::Animator>();
  animator->AddState("Idle", 1, true);
  animator->AddState("Click", 0.2f);
  animator->AddTransition("", "Click", "click");
  engine::GameObject* sparks = engine::GameObject::Create("Sparks");
  sparks->SetActive(false);
  auto* click = engine::GameObject::Create("Click")->AddComponent<puzzle::clickManager>();
  click->StoreButt = button;
  click->Parti = sparks;
  engine::App::Step();
  EXPECT_EQ(click->anim, animator);
  click->PlayPar();
  EXPECT_TRUE(sparks->activeSelf());
  click->startStore();
  engine::App::Step();
  EXPECT_EQ(animator->currentStateName(), "Click");

  auto* texture = engine::GameObject::Create("Tex")->AddComponent<engine::ui::Texture>("season_char");
  auto* finder = texture->gameObject().AddComponent<puzzle::find>();
  finder->textu = texture;
  engine::LogCapture log;
  engine::ui::UI::InjectKey('b');
  engine::App::Step();
  engine::App::Step();
  EXPECT_TRUE(log.Contains("find: texture season_char"));
}

}  // namespace
}  // namespace play
