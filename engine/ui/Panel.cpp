#include "engine/ui/Panel.h"

#include <cstdio>

namespace engine::ui {

Rect Panel::clipRect() const {
  // The window is axis-aligned in world space; the panel's scale sizes it.
  Vec2 s = gameObject().lossyScale();
  Vec2 c = gameObject().TransformPoint(clipOffset_);
  return Rect::FromCenter(c, {viewSize_.x * std::abs(s.x), viewSize_.y * std::abs(s.y)});
}

std::string Panel::Describe() const {
  char buf[200];
  std::snprintf(buf, sizeof buf, "depth=%d alpha=%.2f", depth_, color_.a);
  std::string s = buf;
  if (clips()) {
    std::snprintf(buf, sizeof buf, " view=%gx%g clipOffset=(%g,%g)", viewSize_.x, viewSize_.y, clipOffset_.x,
                  clipOffset_.y);
    s += buf;
  }
  return s;
}

}  // namespace engine::ui
