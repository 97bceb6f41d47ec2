// Blends target objects by how near this object is to an anchor: progress 0 at the distance
// measured when it was created, 1 at the anchor (and beyond 0.99), negative farther out than
// the start, where the targets overshoot past their `from` values. The start distance is
// measured when the component wakes with an anchor, else at its first frame.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace shell {

class TransformByPosition : public engine::Component {
 public:
  // From/to values of one blended property (rotation in degrees; this engine turns about
  // the screen's normal only, so a rotation is one angle).
  template <typename T>
  struct Morph {
    T from{};
    T to{};
    T At(float progress) const { return from * (1 - progress) + to * progress; }
  };
  struct Target {
    engine::GameObject* target = nullptr;
    Morph<engine::Vec2> position;
    Morph<float> rotation;
    Morph<engine::Vec2> scale{{1, 1}, {1, 1}};
  };

  engine::GameObject* anchore = nullptr;
  // An axis counts toward the start distance when its value is above 0.
  engine::Vec2 checkDistance{1, 1};
  std::vector<Target> targets;
  float progress = 0;
  float initDistance = 0;

  void Awake() override;
  void Update() override;

 private:
  void Measure();
  bool measured_ = false;
};

}  // namespace shell
