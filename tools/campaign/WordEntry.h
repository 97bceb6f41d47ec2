// Words spelled on the real letter wheel the way a finger does it: press the first letter, drag
// through the middle of each way onto the next letter (round a letter lying on the way),
// release over the last one; every step an injected pointer event and one frame. The one driver the tests, the campaign player and
// the benchmark share.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"
#include "puzzle/Harf.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"

namespace driver {

// The wheel's buttons that spell `letters`, each button used once, in order. Empty when some
// letter has no free button left; `missing` then gets that letter.
inline std::vector<puzzle::WordButton*> ButtonsFor(const puzzle::WordPuzzleManager& wpm,
                                                   const std::vector<puzzle::Harf>& letters,
                                                   std::optional<puzzle::Harf>* missing = nullptr) {
  std::vector<puzzle::WordButton*> free = wpm.wordButtons, path;
  for (puzzle::Harf h : letters) {
    auto it = std::find_if(free.begin(), free.end(), [h](puzzle::WordButton* b) { return b && b->harf == h; });
    if (it == free.end()) {
      if (missing) *missing = h;
      return {};
    }
    path.push_back(*it);
    free.erase(it);
  }
  return path;
}

// Whether a letter button of the wheel other than `target` takes a touch at `p`.
inline bool OverOtherLetter(const puzzle::WordPuzzleManager& wpm, engine::Vec2 p, const puzzle::WordButton* target) {
  engine::GameObject* hit = engine::ui::UI::HitTest(p);
  if (!hit) return false;
  for (const puzzle::WordButton* b : wpm.wordButtons)
    if (b && b != target && (hit == &b->gameObject() || hit->IsChildOf(&b->gameObject()))) return true;
  return false;
}

struct DragOptions {
  // False: straight from letter to letter, one move each (the whole-game tests' way: passing
  // the middle of the way loses a letter on a few shipped wheels).
  bool throughMiddle = true;
  // False: the finger stays down on the last letter (the line and the built word still show).
  bool release = true;
  // Runs while the finger rests on the last letter, before the release (a screenshot of the
  // finished line).
  std::function<void()> beforeRelease;
};

// Drags through `path` and returns the verdict the level controller holds after the release
// (`None` when nothing was spelled). A frame may take the wheel away under the finger (the
// level ends, the letters are dealt again): the word stops where its next letter went.
inline puzzle::WordType Drag(puzzle::WordPuzzleManager& wpm, const std::vector<puzzle::WordButton*>& path,
                             const DragOptions& options = {}) {
  if (path.empty()) return puzzle::WordType::None;
  std::vector<std::weak_ptr<const void>> alive;
  for (puzzle::WordButton* b : path) alive.push_back(b->lifetime());
  auto controller = wpm.lifetime();
  auto verdict = [&] { return controller.expired() ? puzzle::WordType::None : wpm.wordType; };

  engine::Vec2 at = path[0]->gameObject().position();
  engine::ui::UI::InjectPointerDown(at.x, at.y);
  engine::App::Step();
  for (size_t i = 1; i < path.size() && !alive[i].expired(); ++i) {
    engine::Vec2 to = path[i]->gameObject().position();
    engine::Vec2 mid = engine::Vec2::Lerp(at, to, 0.5f);
    // A finger curves round a letter that lies on the straight way (over it, the wheel would
    // take it, or drop the last letter when it is the one before).
    if (options.throughMiddle && !OverOtherLetter(wpm, mid, path[i])) {
      engine::ui::UI::InjectPointerMove(mid.x, mid.y);
      engine::App::Step();
      if (alive[i].expired()) break;
    }
    engine::ui::UI::InjectPointerMove(to.x, to.y);
    engine::App::Step();
    at = to;
  }
  if (options.beforeRelease) options.beforeRelease();
  if (!options.release) return verdict();
  engine::ui::UI::InjectPointerUp(at.x, at.y);
  engine::App::Step();
  return verdict();
}

// Spells `letters`, each from a button of its own; `None` when some letter is not on the wheel.
inline puzzle::WordType Enter(puzzle::WordPuzzleManager& wpm, const std::vector<puzzle::Harf>& letters,
                              const DragOptions& options = {}) {
  return Drag(wpm, ButtonsFor(wpm, letters), options);
}

}  // namespace driver
