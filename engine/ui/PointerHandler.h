// The pointer notifications a component can answer by overriding. A component that also
// derives from PointerHandler receives them while it is enabled and its object is hit; the same
// notifications go to the object by name as messages ("OnHover" bool, "OnPress" bool,
// "OnClick", "OnDoubleClick", "OnDragStart", "OnDrag" Vec2, "OnDragEnd", "OnDragOver"
// GameObject*, "OnDragOut" GameObject*, "OnDrop" GameObject*). UI::currentEvent() tells the
// pointer position during each notification.
#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnHover(bool isOver) {}
  // A press begins (true) on this object, or the press that began here ends (false), wherever
  // the pointer is then.
  virtual void OnPress(bool isPressed) {}
  // Press and release on this object without the touch becoming a drag.
  virtual void OnClick() {}
  // The second click on this object within UI::doubleClickTime.
  virtual void OnDoubleClick() {}
  // Sent to the pressed object once the pointer moved past UI::dragThreshold.
  virtual void OnDragStart() {}
  virtual void OnDrag(Vec2 delta) {}
  virtual void OnDragEnd() {}
  // While dragging: the pointer entered this object (the pressed one included, when the pointer
  // comes back to it) / left it. `dragged` is the pressed object.
  virtual void OnDragOver(GameObject* dragged) {}
  virtual void OnDragOut(GameObject* dragged) {}
  // A drag ended over this object.
  virtual void OnDrop(GameObject* dragged) {}
};

}  // namespace engine::ui
