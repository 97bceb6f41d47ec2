// Changes the height of the object's widget.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class Widget;

class TweenHeight : public Tween {
 public:
  float from{};
  float to{};
  // The widget to drive; the object's own when not set.
  Widget* target = nullptr;

  // The value now on the target.
  float value() const;
  void setValue(float v);

  // Adds (or reuses) the tween on `object`, runs it from the present value to `to`.
  static TweenHeight* Begin(GameObject* object, float duration, float to);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
