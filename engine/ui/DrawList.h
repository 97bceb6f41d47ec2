// The drawing order of the whole UI, shared by the renderers and hit testing: every active
// object carrying a Widget or a Collider, in the order it is drawn (first = bottom), with the
// alpha and clip rectangle that apply to it. Built from every loaded scene (the persistent one
// first), each frame anew.
#pragma once
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Widget;
class Collider;
class Panel;

struct DrawItem {
  GameObject* object = nullptr;
  Widget* widget = nullptr;      // may be null (a bare hit area)
  Collider* collider = nullptr;  // may be null; disabled colliders are left out
  Panel* panel = nullptr;        // the panel it is drawn in; null: the root layer
  int panelDepth = 0;
  float alpha = 1;               // final alpha (own x ancestors)
  bool clipped = false;
  Rect clip{};                   // world rectangle, when clipped
};

// Active objects only; a widget whose component is disabled is not drawn (its collider, if
// any, still listed with widget = nullptr).
std::vector<DrawItem> BuildDrawList();

}  // namespace engine::ui
