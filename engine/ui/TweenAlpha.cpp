#include "engine/ui/TweenAlpha.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

float TweenAlpha::value() const {
  Widget* w = target ? target : gameObject().GetComponent<Widget>();
  return w ? w->alpha() : 1.f;
}

void TweenAlpha::setValue(float v) {
  Widget* w = target ? target : gameObject().GetComponent<Widget>();
  if (w) w->setAlpha(v);
}

TweenAlpha* TweenAlpha::Begin(GameObject* object, float seconds, float to) {
  auto* t = object->GetComponent<TweenAlpha>();
  if (!t) t = object->AddComponent<TweenAlpha>();
  t->from = t->value();
  t->to = to;
  t->Restart(seconds);
  return t;
}

// from x (1 - f) + to x f lands exactly on `to` at f = 1 and on `from` at f = 0.
void TweenAlpha::OnUpdate(float f, bool) { setValue(from * (1 - f) + to * f); }

}  // namespace engine::ui
