// Pointer notifications as handler lists, for screens built in code:
//   UIEventListener::Get(obj)->onClick.Add([] { ... });
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventList.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// Turns each PointerHandler callback into a call on the handler list of the matching name, passing
// any argument on unchanged. Screens subscribe to the lists instead of writing a handler subclass.
// A subclass that overrides one of the callbacks must still invoke the list, or its subscribers
// hear nothing.
class UIEventListener : public Component, public PointerHandler {
 public:
  // The listener of an object, added when missing.
  static UIEventListener* Get(GameObject* object);

  EventList<bool> onHover;
  EventList<bool> onPress;
  Actions onClick;
  Actions onDoubleClick;
  Actions onDragStart;
  // Receives the Vec2 of each OnDrag call as it comes; nothing is summed here, so a handler that
  // needs a total keeps its own.
  EventList<Vec2> onDrag;
  Actions onDragEnd;
  EventList<GameObject*> onDragOver;
  EventList<GameObject*> onDragOut;
  EventList<GameObject*> onDrop;

  void OnHover(bool v) override { onHover.Invoke(v); }
  void OnPress(bool v) override { onPress.Invoke(v); }
  void OnClick() override { onClick.Invoke(); }
  void OnDoubleClick() override { onDoubleClick.Invoke(); }
  void OnDragStart() override { onDragStart.Invoke(); }
  void OnDrag(Vec2 d) override { onDrag.Invoke(d); }
  void OnDragEnd() override { onDragEnd.Invoke(); }
  void OnDragOver(GameObject* g) override { onDragOver.Invoke(g); }
  void OnDragOut(GameObject* g) override { onDragOut.Invoke(g); }
  void OnDrop(GameObject* g) override { onDrop.Invoke(g); }
};

}  // namespace engine::ui
