#include "engine/ui/TweenRotation.h"

namespace engine::ui {

float TweenRotation::value() const {
  return gameObject().localRotation();
}

void TweenRotation::setValue(float v) {
  gameObject().setLocalRotation(v);
}

TweenRotation* TweenRotation::Begin(GameObject* object, float seconds, float to) {
  auto* t = object->GetComponent<TweenRotation>();
  if (!t) t = object->AddComponent<TweenRotation>();
  t->from = t->value();
  t->to = to;
  t->Restart(seconds);
  return t;
}

// from x (1 - f) + to x f lands exactly on `to` at f = 1 and on `from` at f = 0.
void TweenRotation::OnUpdate(float f, bool) { setValue(from * (1 - f) + to * f); }

}  // namespace engine::ui
