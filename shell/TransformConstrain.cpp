/*
 * While syncing is on, multiplies the target's position by a factor per axis each frame; a factor
 * of 0 holds that axis at 0.
 */
#include "shell/TransformConstrain.h"

namespace shell {

void TransformConstrain::Update() {
  if (!syncPosition || !target) return;
  if (localPosition)
    gameObject().setLocalPosition(target->localPosition() * positionConstrain);
  else
    gameObject().setPosition(target->position() * positionConstrain);
}

}  // namespace shell
