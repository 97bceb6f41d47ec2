// Flies the item it sits on (a coin, a star) from one place and scale to another with the
// item's own position and scale tweens, calls back when the flight lands, then destroys the
// item.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"

namespace shell {

class ItemMovesController : public engine::Component {
 public:
  // Tweens on the flying item, set in the scene (the scale tween keeps its own duration).
  engine::ui::TweenPosition* tweenPosition = nullptr;
  engine::ui::TweenScale* tweenScale = nullptr;

  // The position tween runs `duration` seconds after `tweenMoveDelay`, the scale tween after
  // `tweenScaleDelay`; when the position tween lands, onEnd runs and the item is destroyed.
  void MoveAndScaleItems(engine::Vec2 fromPos, engine::Vec2 toPos, engine::Vec2 fromScale, engine::Vec2 toScale,
                         float tweenMoveDelay, float tweenScaleDelay, float duration, std::function<void()> onEnd);
};

}  // namespace shell
