/*
 * Gathers the children that take a cell, sorts them if asked, and derives each local position from
 * its index in that list. Start lays out once; later passes come from direct calls or the
 * repositionNow flag.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ui {

void Grid::Reposition() {
  std::vector<GameObject*> items;
  gameObject().ForEachChild([&](GameObject* c) {
    if (c->destroyPending()) return;
    if (hideInactive && !c->activeSelf()) return;
    items.push_back(c);
  });
  if (sorting == Sorting::Alphabetic)
    std::stable_sort(items.begin(), items.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
  int n = static_cast<int>(items.size());
  int perLine = maxPerLine > 0 ? maxPerLine : std::max(1, n);
  // Rounds up: 7 items at 4 per line make 2 lines, with along at 4.
  int lines = n == 0 ? 0 : (n + perLine - 1) / perLine;
  int along = std::min(n, perLine);
  // Cell (a, l): a-th cell of line l.
  float cols = static_cast<float>(arrangement == Arrangement::Horizontal ? along : lines);
  float rows = static_cast<float>(arrangement == Arrangement::Horizontal ? lines : along);
  Vec2 shift{};
  // Three columns 100 wide shift by -100 and land at -100, 0 and 100. The y shift is positive
  // because rows go down.
  if (centered && n > 0) shift = {-(cols - 1) * cellWidth * 0.5f, (rows - 1) * cellHeight * 0.5f};
  for (int i = 0; i < n; ++i) {
    int a = i % perLine, l = i / perLine;
    int col = arrangement == Arrangement::Horizontal ? a : l;
    int row = arrangement == Arrangement::Horizontal ? l : a;
    items[i]->setLocalPosition(Vec2{col * cellWidth, -row * cellHeight} + shift);
  }
  onReposition.Invoke();
}

void Grid::Start() { Reposition(); }

void Grid::LateUpdate() {
  if (!repositionNow) return;
  // Cleared before the layout, so an onReposition handler can ask for another pass.
  repositionNow = false;
  Reposition();
}

}  // namespace engine::ui
