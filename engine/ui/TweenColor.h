// Blends the colour (alpha included) of the object's widget between two colours.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class Widget;

class TweenColor : public Tween {
 public:
  Color from = Color::White();
  Color to = Color::White();
  // The widget to drive; the object's own when not set.
  Widget* target = nullptr;

  // The value now on the target.
  Color value() const;
  void setValue(Color v);

  // Adds (or reuses) the tween on `object`, runs it from the present value to `to`.
  static TweenColor* Begin(GameObject* object, float duration, Color to);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
