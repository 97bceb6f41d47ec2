/*
 * Stores the pointer's world height on press and subtracts it on release: a drop gives a negative
 * difference, which is under any positive threshold and reshuffles.
 */
#include "shell/RotationHandle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"

namespace shell {

void RotationHandle::OnPress(bool pressed) {
  const float y = engine::ui::UI::ScreenToWorld(engine::ui::UI::currentEvent().position).y;
  if (pressed) {
    firstPos = y;
    return;
  }
  secondPos = y;
  if (secondPos - firstPos >= threshold) return;
  if (reshuffle)
    reshuffle();
  else
    engine::Log::Error("RotationHandle on " + gameObject().Path() + " has no wheel to reshuffle");
}

}  // namespace shell
