// A UI tween of a widget's grey amount (0 colour, 1 grey). The widget is the one on its own
// object, else the first among its children, found at first use.
#pragma once
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace shell {

class TweenSaturate : public engine::ui::Tween {
 public:
  float from = 1;
  float to = 1;

  float value();
  void setValue(float grey);
  float saturation() { return value(); }
  void setSaturation(float grey) { setValue(grey); }

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  engine::ui::Widget* widget();
  engine::ui::Widget* widget_ = nullptr;
  bool searched_ = false;
};

}  // namespace shell
