/*
 * Turns a press and release into a bird reaction: the press stores its world position, the release
 * measures the distance and draws the outcome.
 */
#include "puzzle/BirdLaugh.h"

#include <random>

#include "engine/ui/Animator.h"
#include "engine/ui/UI.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/PuzzleRandom.h"

namespace puzzle {

void BirdLaugh::OnPress(bool pressed) {
  if (!birdAnimator || birdAnimator->currentStateName() != "BirdIdel") return;
  const engine::Vec2 at = engine::ui::UI::ScreenToWorld(engine::ui::UI::currentEvent().position);
  if (pressed) {
    pressPosition = at;
    return;
  }
  releasePosition = at;
  if (engine::Vec2::Distance(pressPosition, releasePosition) <= dragThreshold) return;
  // A draw of 0.5 plays "Naz" and exactly 0.2 still sneezes, so about four swipes in five are coy.
  const float r = draw ? draw() : std::uniform_real_distribution<float>(0, 1)(PuzzleRandom());
  if (r > 0.2f) {
    birdAnimator->SetTrigger("Naz");
    if (host) host->PlaySound("naz");
  } else {
    if (gameBirdAnimator) gameBirdAnimator->SetTrigger("Atse");
    if (host) host->PlaySound("atse");
  }
}

}  // namespace puzzle
