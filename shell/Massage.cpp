/*
 * Performs one linked send: the first set flag of accsess decides between a screen switch and a
 * by-name call on the receiver's object.
 */
#include "shell/Massage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/ScreenSwitcher.h"

namespace shell {

void Massage::SendMessageData() const {
  const AccessStruct::Field field = accsess.FirstSet();
  if (field == AccessStruct::Field::SectionChange) {
    ScreenSwitcher::SwitchTo(value.SectionChange);
    return;
  }
  // The switch has already returned, so only a by-name call needs a receiver and a method name.
  engine::Component* to = receiver.get();
  if (!to) {
    engine::Log::Error("linked message " + methodCall + " has no receiver");
    return;
  }
  if (methodCall.empty()) {
    engine::Log::Error("linked message to " + to->gameObject().Path() + " has no method name");
    return;
  }
  to->gameObject().SendMessage(methodCall, value.ArgumentFor(field), engine::SendMode::RequireReceiver);
}

}  // namespace shell
