// Campaign levels with objectives in the real game scene: the objective panel at the start,
// an emerald on a board tile collected by lighting it, a level won only with its emeralds, a
// time limit that runs out with bought time and without, and the time tutorial that holds the
// clock until it closes.
#include "GameSceneCommon.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Label.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/UI_LevelObjective.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace {

using core::GameManager;
using puzzle::Harf;
namespace PuzzlePopup = puzzle::PuzzlePopup;
using puzzle::WordType;

const std::vector<Harf> kBar{Harf::Beh, Harf::Alef, Harf::Reh};  // across, from (4, 1)
const std::vector<Harf> kBad{Harf::Beh, Harf::Alef, Harf::Dal};  // down, from the same ب

class ObjectiveLevelTest : public GameSceneFixture {
 public:
  // Level 1 gets this objective row before the game starts.
  void Objective(int type, int amount, int levelNo = 1) {
    Write("Campaign/Objectives.json", R"({"objectives":[{"levelNo":)" + std::to_string(levelNo) +
                                          R"(,"autoGenerate":false,"levelType":0,"objectives":[{"objectiveType":)" +
                                          std::to_string(type) + R"(,"objectiveAmount":)" + std::to_string(amount) + "}]}]}");
  }
  // Level n (past the hint button's first level) is level 1's board; the player is before it.
  void PlayerBefore(int n) {
    Write("LevelData/" + std::to_string(n) + ".json", LevelOne());
    engine::Prefs::SetInt("lastLevel", n - 1);
  }
  void Play() {
    engine::GameObject* play = FindActive("PlayButton");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(PumpUntil([play] { return engine::ui::UI::HitTest(play->position()) == play; }));
    testing_frames::Tap(play);
    ASSERT_TRUE(PumpUntil([] { return shell::UIManager::instance->currentState == shell::UIState::InGame; }));
    engine::App::Advance(2.5);  // the tiles appear, the popup settles
  }
  int TopPopup() { return wpm().host->TopPopup(); }
  // A button of a popup card, pressed where the player would.
  void Press(const char* name) {
    engine::GameObject* b = FindActive(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(PumpUntil([b] { return engine::ui::UI::HitTest(b->position()) == b; })) << name << " takes no touch";
    testing_frames::Tap(b);
  }
};

// Level 1 with `amount` emeralds, played as the player would; whether it was won.
void PlayEmeraldLevel(ObjectiveLevelTest& t, int amount, bool won) {
  t.Objective(1, amount);
  t.ToMainMenu();
  t.Play();
  auto& wpm = t.wpm();
  ASSERT_EQ(t.TopPopup(), PuzzlePopup::levelObjective) << "the objective panel";
  EXPECT_TRUE(wpm.ui_levelObjective->emeraldObjective->activeSelf());
  EXPECT_FALSE(wpm.ui_levelObjective->timeObjective->activeSelf());
  EXPECT_EQ(wpm.ui_levelObjective->emeraldText,
            " " + std::to_string(amount) + " \u0633\u0646\u06af \u0632\u0645\u0631\u062f");
  EXPECT_TRUE(wpm.objectiveBoard->activeSelf());
  EXPECT_EQ(wpm.objectiveBoardLbl->text(), "0/" + std::to_string(amount));
  t.Press("Start");
  ASSERT_TRUE(t.RunUntil([&] { return wpm.gemSet.item->activeSelf(); }, 3.0)) << "the emerald appears";
  EXPECT_NE(t.TopPopup(), PuzzlePopup::levelObjective);
  // بار and باد tie on unlit tiles: the first takes it, on its last tile.
  EXPECT_EQ(wpm.woodPlace.x, 2);
  EXPECT_EQ(wpm.woodPlace.y, 1);

  // باد first: no emerald; then بار lights the emerald's tile.
  EXPECT_EQ(t.Enter(kBad), WordType::Correct);
  engine::App::Advance(2.0);
  EXPECT_EQ(static_cast<int>(puzzle::WordPuzzleManager::gemToCollect), amount);
  EXPECT_EQ(t.Enter(kBar), WordType::Correct);
  ASSERT_TRUE(t.PumpUntil([&] { return wpm.endLevel; }));
  EXPECT_EQ(wpm.objectiveBoardLbl->text(), "1/" + std::to_string(amount));
  ASSERT_TRUE(t.PumpUntil(GameTest::AtMainMenu));
  EXPECT_EQ(GameManager::lastLevel, won ? 1 : 0);
  EXPECT_EQ(static_cast<int>(puzzle::WordPuzzleManager::gemToCollect), -1) << "the end consumes the progress";
}

TEST_F(ObjectiveLevelTest, AnEmeraldLevelWithItsEmeraldCollectedIsWon) { PlayEmeraldLevel(*this, 1, true); }

// Two words: a second emerald has no unlit tile left to appear on.
TEST_F(ObjectiveLevelTest, AnEmeraldLevelWithAnEmeraldLeftIsLost) { PlayEmeraldLevel(*this, 2, false); }

TEST_F(ObjectiveLevelTest, ATimedLevelRunsOutThenBoughtTimeWinsIt) {
  Objective(3, 20);
  ToMainMenu();
  const int coins = GameManager::goldCoin;
  Play();
  ASSERT_EQ(TopPopup(), PuzzlePopup::levelObjective);
  EXPECT_TRUE(wpm().ui_levelObjective->timeObjective->activeSelf());
  EXPECT_EQ(wpm().ui_levelObjective->timeText, " 20 \u062b\u0627\u0646\u06cc\u0647");
  EXPECT_FALSE(wpm().challengeTimer_obj->activeSelf()) << "the clock waits for the start button";
  Press("Start");
  ASSERT_TRUE(wpm().challengeTimer_obj->activeSelf());
  EXPECT_EQ(wpm().challengeTimer->text(), "00:00:20");
  EXPECT_EQ(Enter(kBar), WordType::Correct);
  engine::App::Advance(5.0);
  EXPECT_LT(puzzle::WordPuzzleManager::level_timer(), 20) << "the clock is stored as it runs";

  // Time is up: the offer of 30 more seconds for 100 coins; the attempt is set aside.
  ASSERT_TRUE(RunUntil([&] { return TopPopup() == PuzzlePopup::buyChallengeTime; }, 20.0));
  EXPECT_EQ(puzzle::WordPuzzleManager::level_timer(), 0);
  EXPECT_EQ(wpm().addedTimeCostLbl->text(), "100");
  EXPECT_EQ(wpm().addedTimeLbl->text(), "30");
  EXPECT_TRUE(wpm().designedLevel->boardWords.empty()) << "not resumed after a restart";
  Press("Buy");
  EXPECT_EQ(GameManager::goldCoin, coins - 100);
  EXPECT_NE(TopPopup(), PuzzlePopup::buyChallengeTime);
  EXPECT_EQ(puzzle::WordPuzzleManager::level_timer(), 30);
  EXPECT_EQ(puzzle::WordPuzzleManager::addTime_Count(), 1);
  EXPECT_EQ(wpm().NextBuyTimePrice(), 200);
  EXPECT_TRUE(Lit(2, 1)) << "the board on screen stays";

  // The found word is still found; the other one ends the level in time: won.
  EXPECT_EQ(Enter(kBar), WordType::Repeat);
  engine::App::Advance(1.0);
  EXPECT_EQ(Enter(kBad), WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return wpm().endLevel; }));
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  EXPECT_EQ(GameManager::lastLevel, 1);
  EXPECT_EQ(puzzle::WordPuzzleManager::level_timer(), 0);
}

TEST_F(ObjectiveLevelTest, ATimedLevelThatRunsOutAndIsGivenUpIsLost) {
  Objective(3, 10);
  ToMainMenu();
  Play();
  Press("Start");
  EXPECT_TRUE(wpm().levelInProgress);
  ASSERT_TRUE(RunUntil([&] { return TopPopup() == PuzzlePopup::buyChallengeTime; }, 15.0));
  // The give-up button warns first; the second press ends the level.
  Press("GiveUp");
  EXPECT_TRUE(wpm().lastWarnning);
  EXPECT_EQ(TopPopup(), PuzzlePopup::buyChallengeTime);
  Press("GiveUp");
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  EXPECT_EQ(GameManager::lastLevel, 0);
  EXPECT_TRUE(wpm().loseGame);
  EXPECT_FALSE(wpm().levelInProgress) << "a given-up level is not in progress any more";
  EXPECT_FALSE(wpm().EndGamePanels->activeSelf());

  // The next attempt starts with a fresh clock and the panel again.
  Play();
  EXPECT_EQ(TopPopup(), PuzzlePopup::levelObjective);
  EXPECT_EQ(puzzle::WordPuzzleManager::level_timer(), 10);
}

TEST_F(ObjectiveLevelTest, TheTimeTutorialHoldsTheClockUntilItCloses) {
  Objective(3, 20);
  ToMainMenu();
  std::function<void()> closeTutorial;
  std::string tutorialClock;
  wpm().TimeObjectiveDone = [] { return false; };
  wpm().ShowTimeObjectiveTutorial = [&](const std::string& clock, std::function<void()> closed) {
    tutorialClock = clock;
    closeTutorial = std::move(closed);
  };
  Play();
  Press("Start");
  ASSERT_TRUE(closeTutorial);
  EXPECT_EQ(tutorialClock, "00:00:20");
  engine::App::Advance(3.0);
  EXPECT_EQ(puzzle::WordPuzzleManager::level_timer(), 20) << "no clock while the tutorial shows";
  closeTutorial();
  EXPECT_TRUE(wpm().challengeTimer_obj->activeSelf());
  engine::App::Advance(2.5);
  EXPECT_LT(puzzle::WordPuzzleManager::level_timer(), 20);
  wpm().TimeObjectiveDone = nullptr;
  wpm().ShowTimeObjectiveTutorial = nullptr;
}

// A hint still lighting when the clock runs out: the time-up waits for it. A hint that lights
// the last cell wins the level in time; one that leaves a cell dark does not win it, and the
// offer of more time opens.
TEST_F(ObjectiveLevelTest, AHintLightingAtTimeUpWinsOnlyWhenItLightsTheLastCell) {
  struct Case {
    const char* name;
    bool lastCell;
  };
  for (const Case& c : {Case{"a cell left dark", false}, Case{"the last cell", true}}) {
    SCOPED_TRACE(c.name);
    Close();
    Open();
    Objective(3, 10, 6);
    PlayerBefore(6);
    ToMainMenu();
    GameManager::goldCoin = 1000;
    Play();
    Press("Start");
    EXPECT_EQ(Enter(kBar), WordType::Correct);
    engine::App::Advance(2.0);
    // باد has its ا and د dark: the first hint lights the ا early when the last cell is meant.
    if (c.lastCell) {
      Press("HintButton");
      ASSERT_TRUE(RunUntil([&] { return wpm().checkCrosswordTile == 0 && Lit(4, 2); }, 3));
    }
    ASSERT_TRUE(RunUntil([] { return puzzle::WordPuzzleManager::level_timer() == 1; }, 10));
    engine::App::Advance(0.6);
    Press("HintButton");
    ASSERT_GT(wpm().checkCrosswordTile, 0) << "the hint lights as the clock runs out";
    ASSERT_TRUE(RunUntil([&] { return wpm().endLevel || TopPopup() == PuzzlePopup::buyChallengeTime; }, 5));
    if (c.lastCell) {
      ASSERT_TRUE(PumpUntil(AtMainMenu));
      EXPECT_EQ(GameManager::lastLevel, 6);
    } else {
      EXPECT_FALSE(wpm().endLevel);
      engine::App::Advance(2.0);
      EXPECT_FALSE(wpm().endLevel) << "an empty board left at time-up is no finished one";
      EXPECT_EQ(TopPopup(), PuzzlePopup::buyChallengeTime);
      EXPECT_EQ(GameManager::lastLevel, 5);
      EXPECT_EQ(shell::UIManager::instance->currentState, shell::UIState::InGame);
    }
  }
}

// The analytics log holds a line with every fragment.
int AnalyticsLines(std::initializer_list<std::string> fragments) {
  int n = 0;
  for (const std::string& line : engine::platform::AnalyticsLog::ReadAll()) {
    bool all = true;
    for (const std::string& f : fragments) all = all && line.find(f) != std::string::npos;
    n += all ? 1 : 0;
  }
  return n;
}

// A campaign level's end panel after a challenge's was cut short shows the level, not "challenge
// won"; the lost and the won level, a paid hint and bought time reach the analytics log.
TEST_F(ObjectiveLevelTest, TheEndPanelShowsTheLevelAndTheLevelsEventsReachAnalytics) {
  Objective(3, 3, 6);
  PlayerBefore(6);
  ToMainMenu();
  GameManager::goldCoin = 1000;
  // A challenge's done panel left its caption on.
  wpm().ChallengeText_Obj->SetActive(true);
  Play();
  Press("Start");
  Press("HintButton");
  ASSERT_TRUE(RunUntil([&] { return TopPopup() == PuzzlePopup::buyChallengeTime; }, 10.0));
  Press("Buy");
  EXPECT_EQ(Enter(kBar), WordType::Correct);
  engine::App::Advance(1.0);
  EXPECT_EQ(Enter(kBad), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return wpm().winPanel->activeInHierarchy(); }, 10));
  EXPECT_FALSE(wpm().ChallengeText_Obj->activeSelf()) << "a campaign level's panel";
  EXPECT_TRUE(wpm().levelTextLbl_Obj->activeInHierarchy());
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  ASSERT_EQ(GameManager::lastLevel, 6);
  EXPECT_EQ(AnalyticsLines({"Complete", "Level 0006 Complete"}), 1);
  EXPECT_EQ(AnalyticsLines({"sink", "Coin", "Hint"}), 1);
  EXPECT_EQ(AnalyticsLines({"sink", "Coin", "BuyTime"}), 1);

  // Level 7 run out and given up: its Fail event.
  Objective(3, 2, 7);
  Write("LevelData/7.json", LevelOne());
  Close();
  Open();
  ToMainMenu();
  Play();
  Press("Start");
  ASSERT_TRUE(RunUntil([&] { return TopPopup() == PuzzlePopup::buyChallengeTime; }, 10.0));
  Press("GiveUp");
  Press("GiveUp");
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  EXPECT_EQ(AnalyticsLines({"Fail", "Level 0007 Fail"}), 1);
}

// A player who starts a word the moment the objective panel's start button is pressed: the
// first objective's tutorial opens meanwhile, and the word is still the one the finger spelled.
// The tutorial shows once the finger is lifted.
TEST_F(ObjectiveLevelTest, AWordDraggedWhileTheFirstObjectiveTutorialOpensIsJudgedAsSpelled) {
  puzzle::TutorialManager::enabled = true;
  struct Off {
    ~Off() { puzzle::TutorialManager::enabled = false; }
  } off;
  for (const char* done : {"hintTutorialIsDon", "hiddenWordButtonTutorialIsDone", "dailyCrosswordTutorialIsDon",
                           "startGameDone", "shop_tutorial", "TimeObjectiveDone", "hiddenActiveLootBoxTutorialIsDon",
                           "creatWord1TutorialIsDon", "creatWord2TutorialIsDon", "levelLootBoxTutorialIsDon"})
    puzzle::TutorialManager::SetDone(done);
  PlayerBefore(6);
  Objective(1, 1, 6);
  ToMainMenu();
  // The menu's own openings (the day's offer among them) closed.
  engine::App::Advance(3);
  shell::UIManager::instance->popupManager->CloseAll();
  engine::App::Advance(0.6);
  Play();
  ASSERT_EQ(TopPopup(), PuzzlePopup::levelObjective);
  auto& tm = *GameManager::instance->tutorialManager;
  Press("Start");
  const std::vector<puzzle::WordButton*> path = driver::ButtonsFor(wpm(), kBad);
  ASSERT_EQ(path.size(), 3u);
  engine::Vec2 at = path[0]->gameObject().position();
  engine::ui::UI::InjectPointerDown(at.x, at.y);
  engine::App::Step();
  for (size_t i = 1; i < path.size(); ++i) {
    // A finger slower than the panel's close: several frames between letters.
    for (int k = 1; k <= 10; ++k) {
      const engine::Vec2 p = engine::Vec2::Lerp(at, path[i]->gameObject().position(), k / 10.0f);
      engine::ui::UI::InjectPointerMove(p.x, p.y);
      engine::App::Step();
    }
    at = path[i]->gameObject().position();
  }
  EXPECT_EQ(wpm().builtWordString, " " + puzzle::WordPuzzleManager::BuildWordFromHoroof(kBad));
  engine::ui::UI::InjectPointerUp(at.x, at.y);
  engine::App::Step();
  EXPECT_EQ(wpm().wordType, WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return tm.currentTutorial == puzzle::TutorialType::itemObjective; }, 3.0))
      << "the tutorial shows after the word";
  EXPECT_TRUE(tm.tutorialPanel->activeSelf());
}

}  // namespace
