// Turns the object between two local rotations in degrees.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class TweenRotation : public Tween {
 public:
  float from{};
  float to{};

  // The value now on the target.
  float value() const;
  void setValue(float v);

  // Adds (or reuses) the tween on `object`, runs it from the present value to `to`.
  static TweenRotation* Begin(GameObject* object, float duration, float to);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
