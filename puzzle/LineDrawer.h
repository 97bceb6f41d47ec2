// The line drawn across the touched letters of the wheel: one segment per touched letter, each
// joining it to the next one; the newest runs from the last touched letter to the finger.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace puzzle {

class Line;

class LineDrawer : public engine::Component {
 public:
  Line* lineRenderer = nullptr;  // the segment created last
  std::vector<Line*> lines;
  engine::Color lineColor{1.0f, 0.85f, 0.35f, 0.9f};

  void AddPosition(engine::Vec2 addedPos);
  void UpdateLastPosition(engine::Vec2 lastPos);
  void RemovePosition();
  void ClearLine();
};

}  // namespace puzzle
