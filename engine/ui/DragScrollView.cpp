/*
 * Relays presses and drags to a scroll view that view() looks up once and keeps; drags pass only
 * between a press and its release on this component.
 */
#include "engine/ui/DragScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

ScrollView* DragScrollView::view() {
  if (!scrollView) scrollView = gameObject().GetComponentInParent<ScrollView>();
  return scrollView;
}

void DragScrollView::OnPress(bool pressed) {
  pressed_ = pressed;
  if (ScrollView* v = view(); v && v->isActiveAndEnabled()) v->Press(pressed);
}

void DragScrollView::OnDrag(Vec2 delta) {
  if (ScrollView* v = view(); v && v->isActiveAndEnabled() && pressed_) v->Drag(delta);
}

}  // namespace engine::ui
