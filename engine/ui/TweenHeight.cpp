#include "engine/ui/TweenHeight.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

float TweenHeight::value() const {
  Widget* w = target ? target : gameObject().GetComponent<Widget>();
  return w ? w->height() : 0.f;
}

void TweenHeight::setValue(float v) {
  Widget* w = target ? target : gameObject().GetComponent<Widget>();
  if (w) w->setHeight(v);
}

TweenHeight* TweenHeight::Begin(GameObject* object, float seconds, float to) {
  auto* t = object->GetComponent<TweenHeight>();
  if (!t) t = object->AddComponent<TweenHeight>();
  t->from = t->value();
  t->to = to;
  t->Restart(seconds);
  return t;
}

// from x (1 - f) + to x f lands exactly on `to` at f = 1 and on `from` at f = 0.
void TweenHeight::OnUpdate(float f, bool) { setValue(from * (1 - f) + to * f); }

}  // namespace engine::ui
