// Put on content inside a scroll view (items with colliders): presses and drags on it scroll
// the view. Disabling the component stops it forwarding (a drag router can pick the direction).
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class ScrollView;

class DragScrollView : public Component, public PointerHandler {
 public:
  DragScrollView() = default;
  explicit DragScrollView(ScrollView* view) : scrollView(view) {}
  // The view to drive; found among the ancestors at first use when not set.
  ScrollView* scrollView = nullptr;

  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;

 private:
  ScrollView* view();
  bool pressed_ = false;
};

}  // namespace engine::ui
