// A campaign level whose objective row asks for generation: the generator makes the crossword
// (its search runs on a worker thread), the level is played like any other, and a generated
// level neither resumes nor replaces the saved campaign level.
#include <chrono>
#include <filesystem>
#include <thread>

#include "PlayFixture.h"
#include "puzzle/ObjectiveController.h"

namespace play {
namespace {

namespace fs = std::filesystem;
using core::GameManager;
using puzzle::WordType;

class GeneratedLevelTest : public PlayFixture {};

TEST_F(GeneratedLevelTest, ARowWithAutoGenerateGetsAFreshCrosswordAndPlaysToTheEnd) {
  for (const char* shipped : {"Dictionary", "KeyWords.json"})
    fs::create_symlink(fs::path(WG_RESOURCES_DIR) / shipped, dir.path / "res" / shipped);
  Build();
  auto* table = engine::GameObject::Create("Objectives")->AddComponent<puzzle::ObjectiveController>();
  table->objectives.push_back(puzzle::LevelObjectives{1, true, puzzle::LevelType::Esay, std::vector<puzzle::Objective>{}});
  const auto saved = wpm().designedLevel;

  screen.storyManager->StartLastLevel();
  // The search runs in real time on its worker; the frames go on meanwhile.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!(wpm().currentLevel && host->currentScreen() == puzzle::GameScreen::InGame) &&
         std::chrono::steady_clock::now() < end) {
    engine::App::Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(wpm().currentLevel) << "no generated level";
  EXPECT_EQ(wpm().currentLevel->levelNumber, 1);
  EXPECT_EQ(wpm().currentLevel->Horoof.size(), 4u) << "the easy preset's letters";
  ASSERT_GE(wpm().currentLevel->boardWords.size(), 1u);
  EXPECT_NE(wpm().currentLevel->boardWords[0]->word, Text(kBar)) << "not the level file's words";
  EXPECT_EQ(wpm().designedLevel, saved) << "a generated level does not become the saved campaign level";

  ASSERT_TRUE(RunUntil([&] { return screen.board->creatBoardDone; }, 30.0));
  for (const auto& w : std::vector<puzzle::BoardWordPtr>(wpm().currentLevel->boardWords)) {
    if (w->isOn) continue;
    std::vector<puzzle::Harf> letters;
    for (const auto& t : w->tiles) {
      puzzle::Harf h;
      ASSERT_TRUE(puzzle::TryParseHarf(t->text, h));
      letters.push_back(h);
    }
    WordType v = Enter(letters);
    EXPECT_TRUE(v == WordType::Correct || v == WordType::Repeat) << w->word;
    engine::App::Advance(0.3 * static_cast<double>(letters.size()) + 1.0);
  }
  ASSERT_TRUE(RunUntil([&] { return GameManager::lastLevel == 1; }, 10.0));
}

}  // namespace
}  // namespace play
