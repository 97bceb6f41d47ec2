/*
 * Clamps and snaps a value, pushes it to the foreground, and only then reports a change.
 */
#include "engine/ui/ProgressBar.h"

#include <cmath>

#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

void ProgressBar::setValue(float v) {
  v = Clamp01(v);
  // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  if (v == value_) {
    Refresh();
    return;
  }
  value_ = v;
  Refresh();
  onChange.Invoke();
}

void ProgressBar::Refresh() {
  if (!foreground) return;
  if (auto* s = dynamic_cast<Sprite*>(foreground); s && s->type() == Sprite::Type::Filled) {
    s->setFillAmount(value_);
    return;
  }
  // Captured before the first resize; reading the width each time would compound the shrinking.
  if (fullWidth <= 0) fullWidth = foreground->width();
  foreground->setWidth(fullWidth * value_);
}

}  // namespace engine::ui
