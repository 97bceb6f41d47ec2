// The guided tutorials in the real game scene: the intro at the very first start, the
// create-word prompts of level 1 (only the expected word is judged), each shown once and kept
// done across a restart; the back key closes a tutorial only when its backdrop allows it.
#include "GameSceneCommon.h"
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
    // Level 1 teaches ترش across and شر down from its ش.
    auto word = [](std::vector<Harf> letters, int x, int y, bool horizontal) {
      auto bw = std::make_shared<puzzle::BoardWord>();
      for (size_t i = 0; i < letters.size(); ++i) {
        auto t = std::make_shared<puzzle::WordTile>(horizontal ? x - static_cast<int>(i) : x,
                                                    horizontal ? y : y + static_cast<int>(i));
        t->text = puzzle::HarfName(letters[i]);
        t->harf = letters[i];
        (horizontal ? t->horizontalActive : t->verticalActive) = true;
        bw->tiles.push_back(t);
        bw->word += t->text;
      }
      return bw;
    };
    puzzle::Level level(1, 5, {Harf::Teh, Harf::Reh, Harf::Sheen, Harf::Reh},
                        {word(kTorsh, 4, 1, true), word(kSharr, 2, 1, false)}, {});
    Write("LevelData/1.json", level.ToJson());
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
  for (int i = 0; i < 30 && Showing(TutorialType::StartGame); ++i) {
    Tap(FindActive("Sheet"));
    engine::App::Advance(0.1);
  }
  ASSERT_TRUE(Showing(TutorialType::None));
  EXPECT_FALSE(tm().tutorialPanel->activeSelf());

  Tap(shell::UIManager::instance->playButton);
  ASSERT_TRUE(RunUntil([&] { return Showing(TutorialType::CreateWord); }, 5));
  EXPECT_TRUE(tm().createFirstWord->activeInHierarchy());
  // Only ترش is judged now: شر is let go and stays dark.
  EXPECT_EQ(Enter(kSharr), puzzle::WordType::Unvalid);
  EXPECT_FALSE(Lit(2, 2));
  engine::App::Advance(0.5);
  EXPECT_EQ(Enter(kTorsh), puzzle::WordType::Correct);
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

}  // namespace
