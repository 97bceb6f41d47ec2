// The campaign's first ten level files, solved on the wheel: every board word of each level is
// entered letter by letter, each level ends won, and lastLevel climbs to 10. Reads the level
// files from WG_PLAY_LEVELS when set, else the shipped resources/LevelData; skipped while
// there are none.
#include <cstdlib>
#include <filesystem>

#include "PlayFixture.h"

namespace play {
namespace {

namespace fs = std::filesystem;
using core::GameManager;
using puzzle::WordType;

class ShippedLevelsTest : public PlayFixture {};

TEST_F(ShippedLevelsTest, TheFirstTenLevelsCanBeSolvedOnTheWheel) {
  const char* env = std::getenv("WG_PLAY_LEVELS");
  const fs::path from = env ? fs::path(env) : fs::path(WG_RESOURCES_DIR) / "LevelData";
  if (!fs::exists(from / "1.json")) GTEST_SKIP() << "no level files in " << from;
  for (int n = 1; n <= 10; ++n) {
    fs::path f = from / (std::to_string(n) + ".json");
    ASSERT_TRUE(fs::exists(f)) << f;
    fs::copy_file(f, dir.path / "res/LevelData" / f.filename(), fs::copy_options::overwrite_existing);
  }
  seasons = {30, 65};
  Build();
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    screen.storyManager->StartLastLevel();
    ASSERT_TRUE(wpm().currentLevel);
    ASSERT_EQ(wpm().currentLevel->levelNumber, n);
    ASSERT_TRUE(RunUntil([&] { return screen.board->creatBoardDone; }, 30.0));
    const auto words = wpm().currentLevel->boardWords;
    ASSERT_FALSE(words.empty());
    for (const auto& w : words) {
      if (w->isOn) continue;  // found already through its crossings
      std::vector<puzzle::Harf> letters;
      for (const auto& t : w->tiles) {
        puzzle::Harf h;
        ASSERT_TRUE(puzzle::TryParseHarf(t->text, h)) << t->text;
        letters.push_back(h);
      }
      const WordType verdict = Enter(letters);
      EXPECT_TRUE(verdict == WordType::Correct || verdict == WordType::Repeat) << w->word << " " << static_cast<int>(verdict);
      engine::App::Advance(0.3 * static_cast<double>(letters.size()) + 1.0);
    }
    ASSERT_TRUE(RunUntil([&] { return GameManager::lastLevel == n; }, 10.0));
    ASSERT_TRUE(RunUntil([&] { return host->currentScreen() == puzzle::GameScreen::MainMenu; }, 10.0));
  }
  EXPECT_EQ(host->uploadRequests, 10);
}

}  // namespace
}  // namespace play
