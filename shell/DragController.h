// Decides whether a drag on its object scrolls a vertical list or the horizontally paged main
// menu: a mostly vertical drag keeps only the list, a horizontal one keeps only the pager and
// only while it heads back toward the home page. Both scroll again after the release.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/PointerHandler.h"

namespace shell {

class DragController : public engine::Component, public engine::ui::PointerHandler {
 public:
  engine::ui::DragScrollView* horizontalScrollDrag = nullptr;
  engine::ui::DragScrollView* verticalScrollDrag = nullptr;
  // The main-menu pager's current page (-1 shop, 0 home, 1 leaderboard), wired by the scene.
  std::function<int()> scrollMenuPage;

  void OnDrag(engine::Vec2 delta) override;
  void OnPress(bool pressed) override;
};

}  // namespace shell
