/*
 * Works out where a widget's rectangle lies and how opaque it is drawn. The pivot becomes a
 * fraction, the fraction places the rectangle around the object's origin, and the object's
 * transform carries the corners into world space. Nothing is cached, so each call reflects the
 * current size, transform and parents.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/Panel.h"

namespace engine::ui {

Vec2 Widget::pivotFraction() const {
  switch (pivot_) {
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Left: return {0, 0.5f};
    case Pivot::Right: return {1, 0.5f};
    case Pivot::Top: return {0.5f, 1};
    case Pivot::Bottom: return {0.5f, 0};
    case Pivot::TopLeft: return {0, 1};
    case Pivot::TopRight: return {1, 1};
    case Pivot::BottomLeft: return {0, 0};
    case Pivot::BottomRight: return {1, 0};
  }
  // Reached only if pivot_ holds a value outside the enum; it then counts as centred.
  return {0.5f, 0.5f};
}

float Widget::finalAlpha() const {
  if (!gameObject().activeInHierarchy()) return 0;
  // Example: own alpha 0.5, an enabled parent widget at 0.5 and an enabled panel beside it at 0.5
  // give 0.125.
  float a = color_.a;
  // Disabled widget components fade nothing (the drawing list skips them as well).
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    for (Widget* w : o->GetComponents<Widget>())
      if (w->enabled()) a *= w->color_.a;
  // A panel on the same object (beside a sprite) fades this widget too.
  for (Widget* w : gameObject().GetComponents<Widget>())
    if (w != this && w->enabled() && GameObject::As<Panel>(w)) a *= w->color_.a;
  return a;
}

Rect Widget::localRect() const {
  Vec2 f = pivotFraction();
  // A 100x40 widget with pivot Right has f = (1, 0.5), so x runs from -100 to 0 and y from -20 to
  // 20.
  float x0 = -f.x * size_.x, y0 = -f.y * size_.y;
  return {x0, y0, x0 + size_.x, y0 + size_.y};
}

void Widget::worldCorners(Vec2 out[4]) const {
  Rect r = localRect();
  const GameObject& g = gameObject();
  out[0] = g.TransformPoint({r.xMin, r.yMin});
  out[1] = g.TransformPoint({r.xMin, r.yMax});
  out[2] = g.TransformPoint({r.xMax, r.yMax});
  out[3] = g.TransformPoint({r.xMax, r.yMin});
}

Rect Widget::worldRect() const {
  Vec2 c[4];
  worldCorners(c);
  // Starts from a real corner, since an all-zero rectangle would pull the world origin into the
  // bounds.
  Rect r{c[0].x, c[0].y, c[0].x, c[0].y};
  for (int i = 1; i < 4; ++i) r = r.Union({c[i].x, c[i].y, c[i].x, c[i].y});
  return r;
}

Widget* Widget::parentWidget() const {
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    if (Widget* w = o->GetComponent<Widget>()) return w;
  return nullptr;
}

Panel* Widget::panel() const { return gameObject().GetComponentInParent<Panel>(); }

std::string Widget::Describe() const {
  char buf[160];
  std::snprintf(buf, sizeof buf, "size=%gx%g depth=%d color=(%.2f,%.2f,%.2f,%.2f)", size_.x, size_.y, depth_,
                color_.r, color_.g, color_.b, color_.a);
  std::string s = buf;
  if (grey_ > 0) {
    std::snprintf(buf, sizeof buf, " grey=%.2f", grey_);
    s += buf;
  }
  return s;
}

}  // namespace engine::ui
