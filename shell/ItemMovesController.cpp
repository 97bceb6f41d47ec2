/*
 * Puts the tweens at their start values, hooks the landing onto the position tween, then plays
 * them. The position tween alone decides when the flight is over: the scale tween is optional and
 * its end is not waited for.
 */
#include "shell/ItemMovesController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace shell {

void ItemMovesController::MoveAndScaleItems(engine::Vec2 fromPos, engine::Vec2 toPos, engine::Vec2 fromScale,
                                            engine::Vec2 toScale, float tweenMoveDelay, float tweenScaleDelay,
                                            float duration, std::function<void()> onEnd) {
  if (!tweenPosition) {
    // Without its flight the item would never land: finish at once rather than hang.
    engine::Log::Error("ItemMovesController on " + gameObject().Path() + " has no position tween");
    gameObject().setLocalPosition(toPos);
    gameObject().setLocalScale(toScale);
    if (onEnd) onEnd();
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  if (tweenScale) {
    tweenScale->from = fromScale;
    tweenScale->to = toScale;
    tweenScale->delay = tweenScaleDelay;
    tweenScale->ResetToBeginning();
  }
  tweenPosition->from = fromPos;
  tweenPosition->to = toPos;
  tweenPosition->delay = tweenMoveDelay;
  tweenPosition->duration = duration;
  tweenPosition->ResetToBeginning();
  engine::GameObject* item = &gameObject();
  // onEnd may itself destroy the item, so the lifetime token is captured with the pointer and
  // tested before the pointer is used again.
  const auto alive = item->lifetime();
  // Added before either tween plays, so the landing cannot come before its handler is in place.
  tweenPosition->onFinished.Add([item, alive, onEnd = std::move(onEnd)] {
    if (onEnd) onEnd();
    if (engine::GameObject::IsAlive(alive)) engine::GameObject::Destroy(item);
  });
  if (tweenScale) tweenScale->PlayForward();
  tweenPosition->PlayForward();
}

}  // namespace shell
