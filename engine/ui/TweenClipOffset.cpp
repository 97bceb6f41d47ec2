#include "engine/ui/TweenClipOffset.h"

#include "engine/ui/Panel.h"

namespace engine::ui {

Vec2 TweenClipOffset::value() const {
  Panel* w = target ? target : gameObject().GetComponent<Panel>();
  return w ? w->clipOffset() : Vec2{};
}

void TweenClipOffset::setValue(Vec2 v) {
  Panel* w = target ? target : gameObject().GetComponent<Panel>();
  if (w) w->setClipOffset(v);
}

TweenClipOffset* TweenClipOffset::Begin(GameObject* object, float seconds, Vec2 to) {
  auto* t = object->GetComponent<TweenClipOffset>();
  if (!t) t = object->AddComponent<TweenClipOffset>();
  t->from = t->value();
  t->to = to;
  t->Restart(seconds);
  return t;
}

// from x (1 - f) + to x f lands exactly on `to` at f = 1 and on `from` at f = 0.
void TweenClipOffset::OnUpdate(float f, bool) { setValue(Vec2{from.x * (1 - f) + to.x * f, from.y * (1 - f) + to.y * f}); }

}  // namespace engine::ui
