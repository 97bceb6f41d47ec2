/*
 * Picks a scroll view on the first step of a drag and holds that choice until the release, since
 * later steps return as soon as either view is disabled.
 */
#include "shell/DragController.h"

#include <cmath>

namespace shell {

void DragController::OnDrag(engine::Vec2 delta) {
  if (!horizontalScrollDrag || !verticalScrollDrag) return;
  if (!horizontalScrollDrag->enabled() || !verticalScrollDrag->enabled()) return;
  if (std::fabs(delta.y) > std::fabs(delta.x)) {
    horizontalScrollDrag->setEnabled(false);
    return;
  }
  verticalScrollDrag->setEnabled(false);
  const int page = scrollMenuPage ? scrollMenuPage() : 0;
  // On page -1 a negative delta.x heads home; on page 0 neither direction does, so both views end
  // up disabled.
  const bool towardHome = (delta.x > 0 && page > 0) || (delta.x < 0 && page < 0);
  if (!towardHome) horizontalScrollDrag->setEnabled(false);
}

void DragController::OnPress(bool pressed) {
  if (pressed) return;
  if (horizontalScrollDrag) horizontalScrollDrag->setEnabled(true);
  if (verticalScrollDrag) verticalScrollDrag->setEnabled(true);
}

}  // namespace shell
