// Drives the real game headless the way a player does, for the campaign player and the
// benchmark: a temporary data folder, the game's scenes, taps and words spelled on the wheel
// by pointer events. Opens nothing outside (no notifications, no pages), plays offline.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}
namespace puzzle {
class WordPuzzleManager;
struct BoardWord;
}

namespace driver {

// The game in a fresh temporary data folder, started at campaign level `firstLevel`, run to
// its main menu. Removes the folder when it goes.
class HeadlessGame {
 public:
  explicit HeadlessGame(int firstLevel = 1);
  ~HeadlessGame();
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  double startMilliseconds() const { return startMs_; }

 private:
  std::filesystem::path data_;
  bool ok_ = false;
  std::string error_;
  double startMs_ = 0;
};

// The first active object of that name in the loaded scenes.
engine::GameObject* FindActive(const std::string& name);
// A tap where the object stands, when it takes touches there; then one frame.
bool Tap(engine::GameObject* o);
// The word's letters dragged through on the wheel, each from a button of its own;
// `beforeRelease` runs while the finger still rests on the last letter (a screenshot of the
// finished line).
bool Spell(puzzle::WordPuzzleManager& wpm, const puzzle::BoardWord& word,
           const std::function<void()>& beforeRelease = {});
// Whether some letter of the wheel takes no touches now; `blocker` is what takes them
// there instead (a panel's button in front), or null.
bool WheelBlocked(puzzle::WordPuzzleManager& wpm, engine::GameObject** blocker);
// The level controller of the game scene, or null.
puzzle::WordPuzzleManager* LevelController();

}  // namespace driver
