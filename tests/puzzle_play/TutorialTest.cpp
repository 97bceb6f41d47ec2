// The guided tutorials in the real game scene: the intro at the very first start, the
// create-word prompts of level 1 (only the expected word is judged), each shown once and kept
// done across a restart; the back key closes a tutorial only when its backdrop allows it.
#include "GameSceneCommon.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/StoryManager.h"
#include "puzzle/TutorialManager.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace {

using core::GameManager;
using puzzle::Harf;
using puzzle::TutorialType;
using testing_frames::Tap;

const std::vector<Harf> kTorsh{Harf::Teh, Harf::Reh, Harf::Sheen};
const std::vector<Harf> kSharr{Harf::Sheen, Harf::Reh};

class TutorialTest : public GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    puzzle::TutorialManager::enabled = true;
    Write("LevelData/1.json", TutorialLevelOne());
  }
  void TearDown() override {
    puzzle::TutorialManager::enabled = false;
    GameSceneFixture::TearDown();
  }
  puzzle::TutorialManager& tm() { return *GameManager::instance->tutorialManager; }
  bool Showing(TutorialType kind) { return tm().currentTutorial == kind; }
};

TEST_F(TutorialTest, FirstStartIntroThenTheCreateWordPromptsOnLevelOneOnceAcrossARestart) {
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::StartGame); }, 5));
  EXPECT_TRUE(FindActive("StartPage"));
  // The back key does not skip the intro (its backdrop is off).
  shell::UIManager::instance->Back();
  EXPECT_TRUE(Showing(TutorialType::StartGame));
  // A tap shows the first line whole and reveals the second with its companion line together.
  auto alpha = [](const char* line) {
    engine::GameObject* o = FindActive(line);
    return o ? o->GetComponent<engine::ui::Label>()->alpha() : -1.0f;
  };
  Tap(FindActive("Sheet"));
  engine::App::Advance(0.4);
  EXPECT_EQ(alpha("line1"), 1.0f);
  EXPECT_GT(alpha("line2"), 0.2f);
  EXPECT_NEAR(alpha("line2_1"), alpha("line2"), 0.05f) << "the second line's two parts come together";
  EXPECT_EQ(alpha("line3"), 0.0f);
  for (int i = 0; i < 30 && Showing(TutorialType::StartGame); ++i) {
    Tap(FindActive("Sheet"));
    engine::App::Advance(0.1);
  }
  ASSERT_TRUE(Showing(TutorialType::None));
  EXPECT_FALSE(tm().tutorialPanel->activeSelf());

  Tap(shell::UIManager::instance->playButton);
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::CreateWord); }, 5));
  EXPECT_TRUE(tm().createFirstWord->activeInHierarchy());
  // Only ترش is judged now: شر is let go without a verdict, stays dark and stays in the result
  // label; the wheel takes the next word at once, and its verdict clears the label.
  const std::string sharr = " " + puzzle::WordPuzzleManager::BuildWordFromHoroof(kSharr);
  EXPECT_EQ(Enter(kSharr), puzzle::WordType::None);
  EXPECT_FALSE(Lit(2, 2));
  engine::App::Advance(0.5);
  EXPECT_EQ(wpm().wordType, puzzle::WordType::None);
  EXPECT_EQ(wpm().resultWordString, sharr) << "the ignored word stays shown";
  EXPECT_TRUE(wpm().builtWordSpr_temp->gameObject().activeSelf());
  EXPECT_EQ(Enter(kSharr), puzzle::WordType::None) << "and again";
  EXPECT_EQ(Enter(kTorsh), puzzle::WordType::Correct);
  EXPECT_EQ(wpm().resultWordString, " " + puzzle::WordPuzzleManager::BuildWordFromHoroof(kTorsh));
  ASSERT_TRUE(RunUntil([&] { return wpm().wordType == puzzle::WordType::None && wpm().resultWordString == " "; }, 3))
      << "the verdict clears the label of every word waiting";
  ASSERT_TRUE(RunUntil([&] { return tm().createSecondeWord->activeInHierarchy(); }, 5));
  EXPECT_TRUE(engine::Prefs::GetInt("creatWord1TutorialIsDon", 0) == 1);
  engine::App::Advance(0.5);
  EXPECT_EQ(Enter(kSharr), puzzle::WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return GameManager::lastLevel == 1; }, 10));
  EXPECT_TRUE(Showing(TutorialType::None) || Showing(TutorialType::playGame));

  // A restart: no intro, and level 1 played again asks for nothing.
  Close();
  Open();
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(3);
  EXPECT_FALSE(Showing(TutorialType::StartGame));
  GameManager::instance->storyManager->StartLevel(1);
  engine::App::Advance(2);
  EXPECT_FALSE(Showing(TutorialType::CreateWord));
  EXPECT_FALSE(wpm().createWordTutorial);
}

TEST_F(TutorialTest, TheBookTutorialClosesByTheBackKeyAndIsNotShownAgain) {
  engine::Prefs::SetInt("lastLevel", 3);
  ToMainMenu();
  Tap(FindActive("SeasonBook"));
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::Book); }, 3));
  EXPECT_TRUE(FindActive("Book"));
  shell::UIManager::instance->Back();
  EXPECT_TRUE(Showing(TutorialType::None));
  EXPECT_TRUE(puzzle::TutorialManager::Done("levelLootBoxTutorialIsDon"));
  // The button is back in its place and opens the book now.
  Tap(FindActive("SeasonBook"));
  engine::App::Advance(0.5);
  EXPECT_EQ(shell::UIManager::instance->popupManager->topType(), shell::PopupType::storyInfo);
  EXPECT_TRUE(Showing(TutorialType::None));
}

// The first-run road through levels 1, 2 and 5 (levels 2 to 5: بار and باد from one ب):
// the intro, the create-word prompts, the hand on the play button once level 1 is won, the
// encouragement on level 2, the free hint of level 5; after a restart none of the ones done
// comes back.
TEST_F(TutorialTest, TheFirstRunSequenceOnLevelsOneTwoAndFiveIsShownOnceAcrossARestart) {
  for (int n = 2; n <= 5; ++n) {
    puzzle::Level level(n);
    ASSERT_TRUE(level.FromJson(LevelOne()));
    level.levelNumber = n;
    Write("LevelData/" + std::to_string(n) + ".json", level.ToJson());
  }
  const std::vector<Harf> kBar{Harf::Beh, Harf::Alef, Harf::Reh}, kBad{Harf::Beh, Harf::Alef, Harf::Dal};
  const std::vector<Harf> kWrong{Harf::Dal, Harf::Beh};
  // The play button, pressed as soon as it takes the touch.
  auto tapPlay = [&] {
    ASSERT_TRUE(PumpUntil([&] {
      engine::GameObject* play = FindActive("PlayButton");
      if (!AtMainMenu() || !play || engine::ui::UI::HitTest(play->position()) != play) return false;
      Tap(play);
      return true;
    }));
    ASSERT_TRUE(RunUntil([&] { return wpm().board && wpm().board->creatBoardDone; }, 5));
  };
  auto winTheLevel = [&](int n) {
    for (const auto& w : {kBar, kBad}) {
      EXPECT_EQ(Enter(w), puzzle::WordType::Correct) << n;
      engine::App::Advance(1.5);
    }
    ASSERT_TRUE(RunUntil([&] { return GameManager::lastLevel == n; }, 10)) << n;
    ASSERT_TRUE(PumpUntil(AtMainMenu, std::chrono::milliseconds(20000))) << n;
  };

  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::StartGame); }, 5));
  for (int i = 0; i < 30 && Showing(TutorialType::StartGame); ++i) {
    Tap(FindActive("Sheet"));
    engine::App::Advance(0.1);
  }
  ASSERT_TRUE(Showing(TutorialType::None));

  // Level 1: the two prompts; leaving is held back while they show.
  tapPlay();
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::CreateWord); }, 5));
  EXPECT_FALSE(wpm().BackButton->activeSelf());
  EXPECT_FALSE(wpm().rotationHandle->activeSelf());
  EXPECT_EQ(Enter(kTorsh), puzzle::WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return tm().createSecondeWord->activeInHierarchy(); }, 5));
  engine::App::Advance(0.5);
  EXPECT_EQ(Enter(kSharr), puzzle::WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return GameManager::lastLevel == 1; }, 10));
  ASSERT_TRUE(PumpUntil(AtMainMenu, std::chrono::milliseconds(20000)));

  // Back on the menu: the hand points at the play button until it is pressed.
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::playGame); }, 5));
  EXPECT_TRUE(tm().playGameHand->activeInHierarchy());
  tapPlay();
  EXPECT_FALSE(tm().playGameHand->activeInHierarchy());
  EXPECT_TRUE(puzzle::TutorialManager::Done("startGameDone"));
  EXPECT_EQ(wpm().currentLevel->levelNumber, 2);
  EXPECT_TRUE(wpm().BackButton->activeSelf());

  // Level 2 encourages; its backdrop closes it.
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::encourage); }, 5));
  Tap(FindActive("Backdrop"));
  EXPECT_TRUE(Showing(TutorialType::None));
  winTheLevel(2);
  EXPECT_FALSE(Showing(TutorialType::playGame));

  // Levels 3 and 4 teach nothing and keep the hint button out of sight.
  for (int n = 3; n <= 4; ++n) {
    tapPlay();
    engine::App::Advance(1);
    EXPECT_TRUE(Showing(TutorialType::None)) << n;
    EXPECT_FALSE(wpm().hintParent->activeInHierarchy()) << n;
    winTheLevel(n);
  }

  // Level 5: the lamp lights after three wrong words and the hint it points at is free.
  tapPlay();
  for (int i = 0; i < 3; ++i) {
    Enter(kWrong);
    engine::App::Advance(0.5);
  }
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::Hint); }, 3));
  EXPECT_TRUE(wpm().hintParent->activeInHierarchy());
  const int coins = GameManager::goldCoin;
  Tap(FindActive("HintButton"));
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::None); }, 3));
  EXPECT_EQ(GameManager::goldCoin, coins);
  EXPECT_TRUE(puzzle::TutorialManager::Done("hintTutorialIsDon"));
  EXPECT_FALSE(wpm().hintTutorial);
  EXPECT_TRUE(wpm().BackButton->activeSelf());

  // A restart back at level 2 and then at level 5: the hand and the free hint are done.
  Close();
  Open();
  engine::Prefs::SetInt("lastLevel", 1);
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(3);
  EXPECT_TRUE(Showing(TutorialType::None));
  EXPECT_FALSE(tm().playGameHand->activeInHierarchy());
  Close();
  Open();
  engine::Prefs::SetInt("lastLevel", 4);
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(3);
  EXPECT_TRUE(Showing(TutorialType::None));
  tapPlay();
  EXPECT_TRUE(wpm().hintParent->activeInHierarchy());
  for (int i = 0; i < 3; ++i) {
    Enter(kWrong);
    engine::App::Advance(0.5);
  }
  engine::App::Advance(1);
  EXPECT_TRUE(Showing(TutorialType::None));
  EXPECT_FALSE(wpm().hintTutorial);
}

// The hidden-word bar fills on a player who never opened a loot box: the tutorial shows the
// loot box over its backdrop and the back key leaves it up; opening the box closes it, the
// card's collect and the back key work, the wheel takes the next word, and it never comes back.
TEST_F(TutorialTest, TheHiddenWordLootBoxTutorialClosesWhenItsLootBoxIsOpened) {
  const std::vector<Harf> kBar{Harf::Beh, Harf::Alef, Harf::Reh}, kBad{Harf::Beh, Harf::Alef, Harf::Dal};
  const std::vector<Harf> kRad{Harf::Reh, Harf::Alef, Harf::Dal};
  puzzle::Level level(7, 5, {Harf::Beh, Harf::Alef, Harf::Reh, Harf::Dal},
                      {BoardWordAt(kBar, 4, 1, true), BoardWordAt(kBad, 4, 1, false)}, {"\u0631\u0627\u062f"});
  Write("LevelData/7.json", level.ToJson());
  engine::Prefs::SetInt("lastLevel", 6);
  for (const char* done : {"hiddenWordButtonTutorialIsDone", "hintTutorialIsDon", "dailyCrosswordTutorialIsDon",
                           "startGameDone", "shop_tutorial"})
    puzzle::TutorialManager::SetDone(done);
  ToMainMenu();
  GameManager::allFindHidenWord = 5;
  GameManager::findHidenWord = GameManager::hidenWordsToGetRewarde() - 1;
  engine::GameObject* play = FindActive("PlayButton");
  ASSERT_TRUE(play && PumpUntil([play] { return engine::ui::UI::HitTest(play->position()) == play; }));
  Tap(play);
  ASSERT_TRUE(RunUntil([&] { return wpm().board && wpm().board->creatBoardDone; }, 5));
  ASSERT_EQ(wpm().currentLevel->levelNumber, 7);
  engine::App::Advance(0.5);

  EXPECT_EQ(Enter(kRad), puzzle::WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::HiddenWordLootBox); }, 5));
  engine::App::Advance(0.5);
  engine::GameObject* box = tm().activeLootBox;
  ASSERT_TRUE(box && box->activeInHierarchy());
  EXPECT_TRUE(puzzle::TutorialManager::Done("hiddenActiveLootBoxTutorialIsDon"));
  shell::UIManager::instance->Back();
  EXPECT_TRUE(Showing(TutorialType::HiddenWordLootBox)) << "its backdrop is off: only the box closes it";
  EXPECT_EQ(shell::UIManager::instance->currentState, shell::UIState::InGame);

  ASSERT_EQ(engine::ui::UI::HitTest(box->position()), box) << "the box takes the touch over the backdrop";
  Tap(box);
  engine::App::Advance(1);
  EXPECT_TRUE(Showing(TutorialType::None));
  EXPECT_FALSE(tm().tutorialPanel->activeSelf());
  EXPECT_FALSE(box->activeSelf());
  ASSERT_EQ(shell::UIManager::instance->popupManager->topType(), shell::PopupType::lootBox);
  Tap(FindActive("Collect"));
  engine::App::Advance(1);
  for (int i = 0; i < 5 && shell::UIManager::instance->popupManager->count() > 0; ++i) {
    shell::UIManager::instance->Back();
    engine::App::Advance(0.5);
  }
  EXPECT_EQ(shell::UIManager::instance->popupManager->count(), 0);
  EXPECT_EQ(GameManager::source_hidden_count, 1);
  EXPECT_EQ(shell::UIManager::instance->currentState, shell::UIState::InGame);
  EXPECT_EQ(Enter(kBar), puzzle::WordType::Correct) << "the wheel takes a word";
  engine::App::Advance(2);
  EXPECT_TRUE(Showing(TutorialType::None));
  // The hidden-words panel opens and the back key closes it and then leaves the level.
  Tap(FindActive("HiddenWordButton"));
  engine::App::Advance(0.5);
  EXPECT_EQ(shell::UIManager::instance->popupManager->topType(), shell::PopupType::hiddenWord);
  shell::UIManager::instance->Back();
  engine::App::Advance(0.5);
  EXPECT_EQ(shell::UIManager::instance->popupManager->count(), 0);
  EXPECT_TRUE(wpm().activeHiddenWordTutorial) << "kept once set";
}

// The shop's and the daily crossword's tutorials on the menu: each at its own level, closed its
// own way, not shown again after a restart.
TEST_F(TutorialTest, TheShopAndDailyCrosswordTutorialsShowOnceAtTheirLevels) {
  struct Case {
    int lastLevel;
    TutorialType kind;
    const char* flag;
  };
  for (const Case& c : std::vector<Case>{{9, TutorialType::shop, "shop_tutorial"},
                                         {5, TutorialType::DailyCrossword, "dailyCrosswordTutorialIsDon"}}) {
    SCOPED_TRACE(c.flag);
    for (int run = 0; run < 2; ++run) {
      Close();
      Open();
      engine::Prefs::SetInt("lastLevel", c.lastLevel);
      // The daily crossword starts only online.
      if (c.kind == TutorialType::DailyCrossword && run == 0) UseLocalBackend();
      Start();
      ASSERT_TRUE(PumpUntil(AtMainMenu));
      if (run == 1) {
        engine::App::Advance(3);
        EXPECT_FALSE(Showing(c.kind)) << "shown again after a restart";
        continue;
      }
      ASSERT_TRUE(RunUntil([&] { return Showing(c.kind); }, 5));
      EXPECT_TRUE(puzzle::TutorialManager::Done(c.flag));
      EXPECT_TRUE(tm().panels[static_cast<size_t>(c.kind)]->activeInHierarchy());
      if (c.kind == TutorialType::DailyCrossword) {
        // Pressing the daily crossword button it points at closes it.
        engine::GameObject* daily = shell::UIManager::instance->dailyCrosswordBtn;
        ASSERT_TRUE(daily && daily->activeInHierarchy());
        ASSERT_EQ(engine::ui::UI::HitTest(daily->position()), daily);
        Tap(daily);
        ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::None); }, 10));
        EXPECT_EQ(daily->parent(), &shell::UIManager::instance->leftPanel->gameObject());
      } else {
        Tap(FindActive("Backdrop"));
      }
      EXPECT_TRUE(Showing(TutorialType::None));
      EXPECT_FALSE(tm().tutorialPanel->activeSelf());
      // The menu's set-up asked more than once; closed is closed.
      engine::App::Advance(2);
      EXPECT_TRUE(Showing(TutorialType::None));
    }
  }
}

}  // namespace
