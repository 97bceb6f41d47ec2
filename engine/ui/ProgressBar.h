// A bar showing value 0..1 through its foreground widget: a Filled sprite gets the value as
// its fill amount; any other widget is sized to value x fullWidth (along x). numberOfSteps > 1
// snaps the value to that many evenly spaced steps. onChange runs when the value changes.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventList.h"

namespace engine::ui {

class Widget;

class ProgressBar : public Component {
 public:
  Widget* foreground = nullptr;
  float fullWidth = 0;  // 0: the foreground's width when first used
  int numberOfSteps = 0;
  Actions onChange;

  float value() const { return value_; }
  void setValue(float v);
  void Refresh();

 private:
  float value_ = 1;
};

}  // namespace engine::ui
