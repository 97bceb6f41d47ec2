// An axis-aligned rectangle in world (= screen design) units, y growing upward.
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

// Edges are stored as given, never reordered, so width and height can be negative.
struct Rect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

  static Rect FromCenter(Vec2 c, Vec2 size) {
    return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, c.x + size.x * 0.5f, c.y + size.y * 0.5f};
  }
  float width() const { return xMax - xMin; }
  float height() const { return yMax - yMin; }
  Vec2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  bool empty() const { return xMax <= xMin || yMax <= yMin; }
  // Edges count as inside, so a rectangle of zero width is empty() yet still contains points on
  // its line.
  bool Contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  // Disjoint inputs give crossed edges: 0..10 with 20..30 yields 20..10, which empty() reports.
  Rect Intersect(const Rect& o) const {
    return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
  }
  // Empty rectangles are not skipped: a default one pulls the origin into the result.
  Rect Union(const Rect& o) const {
    return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
