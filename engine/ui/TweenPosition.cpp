#include "engine/ui/TweenPosition.h"

namespace engine::ui {

Vec2 TweenPosition::value() const {
  return worldSpace ? gameObject().position() : gameObject().localPosition();
}

void TweenPosition::setValue(Vec2 v) {
  if (worldSpace) gameObject().setPosition(v); else gameObject().setLocalPosition(v);
}

TweenPosition* TweenPosition::Begin(GameObject* object, float seconds, Vec2 to) {
  auto* t = object->GetComponent<TweenPosition>();
  if (!t) t = object->AddComponent<TweenPosition>();
  t->from = t->value();
  t->to = to;
  t->Restart(seconds);
  return t;
}

// from x (1 - f) + to x f lands exactly on `to` at f = 1 and on `from` at f = 0.
void TweenPosition::OnUpdate(float f, bool) { setValue(Vec2{from.x * (1 - f) + to.x * f, from.y * (1 - f) + to.y * f}); }

}  // namespace engine::ui
