// Lays its object's children out in cells: along x (Horizontal, rows going down) or along y
// (Vertical, columns going right), maxPerLine cells per line (0: one line). The first child sits
// on the grid's own origin. Inactive children take no cell unless hideInactive is false.
// Reposition() lays out at once; repositionNow asks for it at the next LateUpdate.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventList.h"

namespace engine::ui {

class Grid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };
  enum class Sorting { None, Alphabetic };

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  float cellWidth = 100;
  float cellHeight = 100;
  int maxPerLine = 0;
  bool hideInactive = true;
  // Centre the laid-out block on the grid's origin instead of starting at it.
  bool centered = false;
  bool repositionNow = false;
  Actions onReposition;

  void Reposition();

  void Start() override;
  void LateUpdate() override;
};

}  // namespace engine::ui
