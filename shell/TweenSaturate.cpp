/*
 * Maps the tween's factor, held to 0..1, onto a grey amount between two ends and passes it to a
 * widget looked up once.
 */
#include "shell/TweenSaturate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace shell {

engine::ui::Widget* TweenSaturate::widget() {
  if (!searched_) {
    // Records the search, not its result, so a missing widget is not searched for again.
    searched_ = true;
    widget_ = gameObject().GetComponentInChildren<engine::ui::Widget>(true);
  }
  return widget_;
}

float TweenSaturate::value() {
  engine::ui::Widget* w = widget();
  return w ? w->greyAmount() : 0.0f;
}

void TweenSaturate::setValue(float grey) {
  if (engine::ui::Widget* w = widget()) w->setGreyAmount(grey);
}

void TweenSaturate::OnUpdate(float factor, bool) {
  setValue(from + (to - from) * engine::Clamp01(factor));
}

}  // namespace shell
