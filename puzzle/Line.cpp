/*
 * Lays one sprite out between two stored end points, again after each change of either.
 */
#include "puzzle/Line.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace puzzle {

void Line::SetPosition(int index, engine::Vec2 world) {
  (index == 0 ? p0_ : p1_) = world;
  Refresh();
}

void Line::Refresh() {
  engine::GameObject& o = gameObject();
  engine::Vec2 d = p1_ - p0_;
  o.setPosition(engine::Vec2::Lerp(p0_, p1_, 0.5f));
  // atan2 gives radians, converted here to degrees: from (0,0) to (0,10) gives 90.
  o.setLocalRotation(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
  if (lineRenderer) lineRenderer->setSize({d.Length(), thickness});
}

}  // namespace puzzle
