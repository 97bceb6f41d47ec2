// The reshuffle handle of the letter wheel: a tap or a downward swipe reshuffles the wheel,
// an upward swipe of `threshold` world units or more does not.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace shell {

class RotationHandle : public engine::Component, public engine::ui::PointerHandler {
 public:
  float threshold = 0.5f;
  float firstPos = 0;
  float secondPos = 0;
  // The wheel's reshuffle (the level controller's GetNewPlaces), wired by the game scene.
  std::function<void()> reshuffle;

  void OnPress(bool pressed) override;
};

}  // namespace shell
