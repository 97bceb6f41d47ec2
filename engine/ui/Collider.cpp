/*
 * Tests a world point in the object's local space, against a circle or a box that falls back to
 * the widget's own shape.
 */
#include "engine/ui/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
// The widget that gives the hit area its size: the first drawn one, else a panel.
Widget* ShapeWidget(const GameObject& g) {
  Widget* any = nullptr;
  for (Widget* w : g.GetComponents<Widget>()) {
    if (!GameObject::As<Panel>(w)) return w;
    if (!any) any = w;
  }
  return any;
}
}  // namespace

bool Collider::Contains(Vec2 world) const {
  const GameObject& g = gameObject();
  Vec2 local = g.InverseTransformPoint(world);
  Widget* w = ShapeWidget(g);
  if (shape == Shape::Circle) {
    Vec2 c = center;
    float r = radius;
    if (w) {
      Rect lr = w->localRect();
      c = c + lr.center();
      // An 80 by 40 widget gives a radius of 20.
      if (r <= 0) r = std::min(lr.width(), lr.height()) * 0.5f;
    }
    if (r <= 0) return false;
    Vec2 d = local - c;
    return d.x * d.x + d.y * d.y <= r * r;
  }
  Rect r;
  // Both sides must be positive: a size of (50, 0) still takes the widget's rectangle, shifted by
  // center.
  if (size.x > 0 && size.y > 0) {
    r = Rect::FromCenter(center, size);
  } else if (w) {
    r = w->localRect();
    r = {r.xMin + center.x, r.yMin + center.y, r.xMax + center.x, r.yMax + center.y};
  } else {
    return false;
  }
  // Without a size or a widget there is no area, and the test has already returned false.
  return r.Contains(local);
}

}  // namespace engine::ui
