// Helpers of the whole-game tests (tests/common/GameFixture.h): the level controller of the
// real scene, words dragged on its wheel, lit cells, active objects found by name.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "FrameDriver.h"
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
    std::vector<puzzle::WordButton*> free = wpm().wordButtons, path;
    for (puzzle::Harf h : letters) {
      auto it = std::find_if(free.begin(), free.end(), [h](puzzle::WordButton* b) { return b->harf == h; });
      if (it == free.end()) {
        ADD_FAILURE() << "no letter button for " << puzzle::HarfName(h);
        return puzzle::WordType::None;
      }
      path.push_back(*it);
      free.erase(it);
    }
    engine::Vec2 p = path[0]->gameObject().position();
    engine::ui::UI::InjectPointerDown(p.x, p.y);
    engine::App::Step();
    for (size_t i = 1; i < path.size(); ++i) {
      p = path[i]->gameObject().position();
      engine::ui::UI::InjectPointerMove(p.x, p.y);
      engine::App::Step();
    }
    engine::ui::UI::InjectPointerUp(p.x, p.y);
    engine::App::Step();
    return wpm().wordType;
  }

  bool Lit(int x, int y) {
    puzzle::BoardTile* t = wpm().board->TileAt(x, y);
    return t && t->isLit();
  }

  static engine::GameObject* FindActive(engine::GameObject* o, const std::string& name) {
    if (!o->activeInHierarchy()) return nullptr;
    if (o->name() == name) return o;
    for (int i = 0; i < o->childCount(); ++i)
      if (engine::GameObject* f = FindActive(o->child(i), name)) return f;
    return nullptr;
  }
  static engine::GameObject* FindActive(const std::string& name) {
    for (engine::Scene* s : engine::SceneManager::LoadedScenes())
      for (int i = 0; i < s->rootCount(); ++i)
        if (engine::GameObject* f = FindActive(s->root(i), name)) return f;
    return nullptr;
  }

  static bool RunUntil(const std::function<bool()>& done, double seconds) {
    return testing_frames::RunUntil(done, seconds);
  }
};
