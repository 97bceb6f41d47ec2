#include "engine/ui/TweenWidth.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

float TweenWidth::value() const {
  Widget* w = target ? target : gameObject().GetComponent<Widget>();
  return w ? w->width() : 0.f;
}

void TweenWidth::setValue(float v) {
  Widget* w = target ? target : gameObject().GetComponent<Widget>();
  if (w) w->setWidth(v);
}

TweenWidth* TweenWidth::Begin(GameObject* object, float seconds, float to) {
  auto* t = object->GetComponent<TweenWidth>();
  if (!t) t = object->AddComponent<TweenWidth>();
  t->from = t->value();
  t->to = to;
  t->Restart(seconds);
  return t;
}

// from x (1 - f) + to x f lands exactly on `to` at f = 1 and on `from` at f = 0.
void TweenWidth::OnUpdate(float f, bool) { setValue(from * (1 - f) + to * f); }

}  // namespace engine::ui
