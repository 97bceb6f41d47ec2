// Makes its object hittable by the pointer. A box (the widget's rectangle unless a size is
// given) or a circle (radius, else half the widget's smaller side). Enabled/disabled through
// the component's enabled flag: a disabled collider is never hit. The object's scale and
// rotation apply; a panel that clips the object also clips its hit area. A widget faded out to
// alpha 0 (its own or an ancestor's) takes no touches: for an invisible touch area use a plain
// Widget (it draws nothing) or a Collider with its own size on an object without widgets.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Kind.h"

namespace engine::ui {

class Collider : public Component {
 public:
  enum class Shape { Box, Circle };

  Collider() = default;
  explicit Collider(Shape s) : shape(s) {}

  Shape shape = Shape::Box;
  Vec2 center{};    // offset from the object's pivot point, in local units
  Vec2 size{};      // box size; (0,0) takes the widget's rectangle (or nothing without a widget)
  float radius = 0; // circle radius; 0 takes half the widget's smaller side

  // True when the world point lies in the hit area.
  bool Contains(Vec2 world) const;

  static constexpr uint32_t kKindBit = kColliderKind;
  using KindClass = Collider;
  uint32_t kindBits() const override { return kColliderKind; }
};

}  // namespace engine::ui
