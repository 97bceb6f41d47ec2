#include "shell/UIDragListener.h"

namespace shell {

void UIDragListener::OnDrag(engine::Vec2 delta) {
  onDragTrigger.Invoke();
  const auto handlers = Itargets;  // a handler may change the list
  for (IDragHandler* h : handlers)
    if (h) h->OnDragInput(delta);
}

}  // namespace shell
