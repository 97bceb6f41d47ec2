// One segment of the wheel's line: a thin sprite stretched between two points (world space).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Sprite;
}

namespace puzzle {

class Line : public engine::Component {
 public:
  engine::ui::Sprite* lineRenderer = nullptr;
  float thickness = 14;

  engine::Vec2 GetPosition(int index) const { return index == 0 ? p0_ : p1_; }
  void SetPosition(int index, engine::Vec2 world);

 private:
  void Refresh();
  engine::Vec2 p0_{}, p1_{};
};

}  // namespace puzzle
