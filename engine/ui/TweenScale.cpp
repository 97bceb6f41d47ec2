#include "engine/ui/TweenScale.h"

namespace engine::ui {

Vec2 TweenScale::value() const {
  return gameObject().localScale();
}

void TweenScale::setValue(Vec2 v) {
  gameObject().setLocalScale(v);
}

TweenScale* TweenScale::Begin(GameObject* object, float seconds, Vec2 to) {
  auto* t = object->GetComponent<TweenScale>();
  if (!t) t = object->AddComponent<TweenScale>();
  t->from = t->value();
  t->to = to;
  t->Restart(seconds);
  return t;
}

// from x (1 - f) + to x f lands exactly on `to` at f = 1 and on `from` at f = 0.
void TweenScale::OnUpdate(float f, bool) { setValue(Vec2{from.x * (1 - f) + to.x * f, from.y * (1 - f) + to.y * f}); }

}  // namespace engine::ui
