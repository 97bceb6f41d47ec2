// The whole game in a real window: the loader, the main menu, the play button, and campaign
// levels 1 to 10 solved on the wheel the way a player drags them, with screenshots of each
// level's board and of its end. Runs only when WG_PLAY_SCREENSHOTS names a folder for the
// pictures, WG_PLAY_LEVELS a folder of level files, and a display is there (xvfb-run works).
#include <cstdlib>
#include <filesystem>

#include "engine/render/WindowFrontEnd.h"
#include "puzzle/Board.h"
#include "puzzle/WordPuzzleManager.h"
#include "tools/campaign/GameDriver.h"
#include "GameFixture.h"

namespace {

using core::GameManager;
using shell::UIManager;

class WindowCampaignTest : public GameTest {};

TEST_F(WindowCampaignTest, PlaysLevelsOneToTen) {
  const char* shots = std::getenv("WG_PLAY_SCREENSHOTS");
  const char* levels = std::getenv("WG_PLAY_LEVELS");
  std::string why;
  if (!shots || !levels || !engine::render::WindowFrontEnd::CanOpenWindow(&why)) GTEST_SKIP() << "not asked for";
  namespace fs = std::filesystem;
  for (int n = 1; n <= 10; ++n) {
    fs::path from = fs::path(levels) / (std::to_string(n) + ".json");
    ASSERT_TRUE(fs::exists(from)) << from;
    fs::copy_file(from, dir.path / "res/LevelData" / from.filename(), fs::copy_options::overwrite_existing);
  }
  fs::copy_file(fs::path(WG_RESOURCES_DIR) / "Campaign/Seasons.json", dir.path / "res/Campaign/Seasons.json",
                fs::copy_options::overwrite_existing);
  auto window = std::make_unique<engine::render::WindowFrontEnd>();
  ASSERT_TRUE(window->Open(&why)) << why;
  engine::App::SetFrontEnd(std::move(window));
  auto shot = [&](const std::string& name) {
    engine::App::Step();
    EXPECT_TRUE(engine::App::Screenshot(std::string(shots) + "/" + name + ".png"));
  };
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(2);
  shot("00-main-menu");

  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    engine::GameObject* play = driver::FindActive("PlayButton");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(PumpUntil([play] { return driver::Tap(play); }));
    ASSERT_TRUE(PumpUntil([] { return UIManager::instance->currentState == shell::UIState::InGame; }));
    puzzle::WordPuzzleManager& wpm = *GameManager::instance->wordPuzzleManager;
    ASSERT_EQ(wpm.currentLevel->levelNumber, n);
    ASSERT_TRUE(PumpUntil([&] { return wpm.board->creatBoardDone; }, std::chrono::milliseconds(60000)));
    shot((n < 10 ? "0" : "") + std::to_string(n) + "-a-start");
    const auto words = wpm.currentLevel->boardWords;
    for (size_t w = 0; w < words.size(); ++w) {
      if (words[w]->isOn) continue;
      const std::string name = (n < 10 ? "0" : "") + std::to_string(n) + "-b-last-word";
      ASSERT_TRUE(driver::Spell(wpm, *words[w], [&] {
        if (w + 1 == words.size()) shot(name);
      })) << words[w]->word;
      EXPECT_TRUE(wpm.wordType == puzzle::WordType::Correct || wpm.wordType == puzzle::WordType::Repeat)
          << words[w]->word << " verdict " << static_cast<int>(wpm.wordType);
      engine::App::Advance(0.3 * static_cast<double>(words[w]->tiles.size()) + 1.0);
    }
    ASSERT_TRUE(PumpUntil([&] { return GameManager::lastLevel == n; }, std::chrono::milliseconds(60000)));
    engine::App::Advance(0.5);
    shot((n < 10 ? "0" : "") + std::to_string(n) + "-c-end");
    ASSERT_TRUE(PumpUntil(AtMainMenu, std::chrono::milliseconds(60000)));
  }
  engine::App::Advance(1);
  shot("11-main-menu-after");
  engine::App::SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
}

}  // namespace
