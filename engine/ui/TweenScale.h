// Scales the object between two local scales.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class TweenScale : public Tween {
 public:
  Vec2 from{1, 1};
  Vec2 to{1, 1};

  // The value now on the target.
  Vec2 value() const;
  void setValue(Vec2 v);

  // Adds (or reuses) the tween on `object`, runs it from the present value to `to`.
  static TweenScale* Begin(GameObject* object, float duration, Vec2 to);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
