#include "engine/ui/TweenColor.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

Color TweenColor::value() const {
  Widget* w = target ? target : gameObject().GetComponent<Widget>();
  return w ? w->color() : Color::White();
}

void TweenColor::setValue(Color v) {
  Widget* w = target ? target : gameObject().GetComponent<Widget>();
  if (w) w->setColor(v);
}

TweenColor* TweenColor::Begin(GameObject* object, float seconds, Color to) {
  auto* t = object->GetComponent<TweenColor>();
  if (!t) t = object->AddComponent<TweenColor>();
  t->from = t->value();
  t->to = to;
  t->Restart(seconds);
  return t;
}

// from x (1 - f) + to x f lands exactly on `to` at f = 1 and on `from` at f = 0.
void TweenColor::OnUpdate(float f, bool) { setValue(Color{from.r * (1 - f) + to.r * f, from.g * (1 - f) + to.g * f, from.b * (1 - f) + to.b * f, from.a * (1 - f) + to.a * f}); }

}  // namespace engine::ui
