// Helpers of the whole-game tests (tests/common/GameFixture.h): the level controller of the
// real scene, words dragged on its wheel, lit cells, active objects found by name.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "SceneDriver.h"
#include "GameFixture.h"
#include "engine/core/SceneManager.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"

class GameSceneFixture : public GameTest {
 public:
  puzzle::WordPuzzleManager& wpm() { return *core::GameManager::instance->wordPuzzleManager; }

  // Starts the game and waits at the main menu.
  void ToMainMenu() {
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(2);
  }

  puzzle::WordType Enter(const std::vector<puzzle::Harf>& letters) {
    for (puzzle::Harf h : letters)
      if (std::count(letters.begin(), letters.end(), h) >
          std::count_if(wpm().wordButtons.begin(), wpm().wordButtons.end(),
                        [h](puzzle::WordButton* b) { return b->harf == h; }))
        ADD_FAILURE() << "no letter button for " << puzzle::HarfName(h);
    return testing_frames::EnterWord(wpm(), letters);
  }

  bool Lit(int x, int y) {
    puzzle::BoardTile* t = wpm().board->TileAt(x, y);
    return t && t->isLit();
  }

  static engine::GameObject* FindActive(const std::string& name) { return testing_frames::FindActive(name); }

  // The first-run tutorial's level 1: ترش across and شر down from its ش.
  static std::string TutorialLevelOne() {
    using puzzle::Harf;
    puzzle::Level level(1, 5, {Harf::Teh, Harf::Reh, Harf::Sheen, Harf::Reh},
                        {BoardWordAt({Harf::Teh, Harf::Reh, Harf::Sheen}, 4, 1, true),
                         BoardWordAt({Harf::Sheen, Harf::Reh}, 2, 1, false)},
                        {});
    return level.ToJson();
  }

  static bool RunUntil(const std::function<bool()>& done, double seconds) {
    return testing_frames::RunUntil(done, seconds);
  }
};
