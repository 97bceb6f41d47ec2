// Drives the headless frame loop from tests: step until a condition holds, tap a widget.
#pragma once
#include <functional>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"

namespace testing_frames {

// Steps frames until `done` holds; false when `seconds` of game time pass first.
inline bool RunUntil(const std::function<bool()>& done, double seconds) {
  double end = engine::Time::time() + seconds;
  while (!done()) {
    if (engine::Time::time() > end) return false;
    engine::App::Step();
  }
  return true;
}

// A press and release on the object's position, then one frame.
inline void Tap(engine::GameObject* o) {
  engine::Vec2 p = o->position();
  engine::ui::UI::InjectPointerDown(p.x, p.y);
  engine::ui::UI::InjectPointerUp(p.x, p.y);
  engine::App::Step();
}

}  // namespace testing_frames
