// An idle bird reacts to a swipe across it: mostly a coy "Naz", sometimes a sneeze ("Atse")
// of the game's bird. A press and its release farther apart than dragThreshold make a swipe.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {
class Animator;
}

namespace puzzle {

class GameplayHost;

class BirdLaugh : public engine::Component, public engine::ui::PointerHandler {
 public:
  engine::ui::Animator* birdAnimator = nullptr;
  // The game's bird, which sneezes.
  engine::ui::Animator* gameBirdAnimator = nullptr;
  GameplayHost* host = nullptr;
  float dragThreshold = 2;
  engine::Vec2 pressPosition{};
  engine::Vec2 releasePosition{};
  // The draw between 0 and 1 (tests replace it).
  float (*draw)() = nullptr;

  void OnPress(bool pressed) override;
};

}  // namespace puzzle
