/*
 * Turns an object at once on each drag and keeps the drag's delta, which the per-frame update
 * reads for both the glide and the steady turn's direction.
 */
#include "shell/SpinWithMouse.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"

namespace shell {

void SpinWithMouse::Start() {
  if (!target) setEnabled(false);
}

void SpinWithMouse::OnDrag(engine::Vec2 delta) {
  engine::ui::UI::CancelClick();
  engine::GameObject* t = Turned();
  // Dragging right turns negatively: a delta of 10 at speed 1 adds -5.
  t->setLocalRotation(-0.5f * speed * delta.x + t->localRotation());
  toZero = false;
  deltaX = delta.x;
}

void SpinWithMouse::OnPress(bool pressed) {
  if (!pressed && allowDrag) toZero = true;
}

void SpinWithMouse::Update() {
  engine::GameObject* t = Turned();
  if (autoRotate) {
    const float s = deltaX > 0 ? -1.0f : 1.0f;  // keeps turning the way it was last dragged
    t->setLocalRotation(t->localRotation() + autoRotateSpeed * s);
  }
  if (!toZero) return;
  if (std::fabs(deltaX) > 0.01f) {
    // The clamp keeps a long frame from overshooting zero; at 0.02 s a deltaX of 10 becomes 8.
    deltaX = engine::Lerp(deltaX, 0, engine::Clamp01(10 * engine::Time::unscaledDeltaTime()));
    t->setLocalRotation(-deltaX + t->localRotation());
  } else {
    toZero = false;
  }
}

void SpinWithMouse::Reset() { Turned()->setLocalRotation(0); }

void SpinWithMouse::ResetAutoRotate() {
  engine::GameObject* t = Turned();
  // Subtracting the world angle cancels the parents' turn too: local 30 under a parent at 20
  // becomes -20.
  t->setLocalRotation(t->localRotation() - t->rotation());
}

}  // namespace shell
