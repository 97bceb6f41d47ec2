/*
 * Each eased step is stored in `value_` and passed to `set` when bound, so value() has an answer
 * even without a `get`.
 */
#include "engine/ui/TweenVolume.h"

namespace engine::ui {

void TweenVolume::setValue(float v) {
  value_ = v;
  if (set) set(v);
}

TweenVolume* TweenVolume::Begin(GameObject* object, float seconds, float to) {
  auto* t = object->GetComponent<TweenVolume>();
  if (!t) t = object->AddComponent<TweenVolume>();
  t->from = t->value();
  t->to = to;
  t->Restart(seconds);
  return t;
}

void TweenVolume::OnUpdate(float f, bool) { setValue(from * (1 - f) + to * f); }

}  // namespace engine::ui
