// Keeps its object's position at a target's position scaled per axis (local or world).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace shell {

class TransformConstrain : public engine::Component {
 public:
  engine::GameObject* target = nullptr;
  bool syncPosition = false;
  bool localPosition = false;
  engine::Vec2 positionConstrain{1, 1};

  void Update() override;
};

}  // namespace shell
