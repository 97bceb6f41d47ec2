/*
 * Fixes one start distance, then each frame turns the current distance into a progress and writes
 * the blended position, scale and rotation to the targets.
 */
#include "shell/TransformByPosition.h"

#include "engine/core/Log.h"

namespace shell {

void TransformByPosition::Awake() { Measure(); }

void TransformByPosition::Measure() {
  if (!anchore || measured_) return;
  measured_ = true;
  const engine::Vec2 a = anchore->position();
  const engine::Vec2 own = gameObject().position();
  // An axis that does not count takes the anchor's own coordinate and so adds nothing: own (3, 4),
  // anchor (0, 0) and checkDistance (1, 0) give a start distance of 3, not 5.
  const engine::Vec2 p{checkDistance.x > 0 ? own.x : a.x, checkDistance.y > 0 ? own.y : a.y};
  initDistance = engine::Vec2::Distance(a, p);
}

void TransformByPosition::Update() {
  Measure();
  if (!anchore) return;
  if (initDistance <= 0) {
    // Created on the anchor: there is no way to go, so the blend stays at its end.
    progress = 1;
  } else {
    const float d = engine::Vec2::Distance(anchore->position(), gameObject().position());
    progress = 1 - d / initDistance;
    if (progress > 0.99f) progress = 1;
  }
  for (const Target& t : targets) {
    if (!t.target) continue;
    t.target->setLocalPosition(t.position.At(progress));
    t.target->setLocalScale(t.scale.At(progress));
    t.target->setLocalRotation(t.rotation.At(progress));
  }
}

}  // namespace shell
