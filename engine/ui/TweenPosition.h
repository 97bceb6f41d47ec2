// Moves the object between two local positions (world positions with worldSpace).
#pragma once
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class TweenPosition : public Tween {
 public:
  Vec2 from{};
  Vec2 to{};
bool worldSpace = false;

  // The value now on the target.
  Vec2 value() const;
  void setValue(Vec2 v);

  // Adds (or reuses) the tween on `object`, runs it from the present value to `to`.
  static TweenPosition* Begin(GameObject* object, float duration, Vec2 to);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
