// One further message a MessageButton sends on every send: a method name called by name on
// the object that carries `receiver`, with the argument `accsess` picks from `value`, or a
// screen switch.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "shell/AccessStruct.h"
#include "shell/SceneRef.h"
#include "shell/TriggerType.h"
#include "shell/ValueStruct.h"

namespace shell {

struct Massage {
  std::string methodCall;
  TriggerType triggerType = TriggerType::enter;
  SceneRef<engine::Component> receiver;
  AccessStruct accsess;
  ValueStruct value;

  // SectionChange switches the top screen to value.SectionChange; any other flag sends
  // methodCall (with a receiver required: nobody answering is logged). Without a receiver,
  // or with an empty method name, nothing is sent and an error is logged.
  void SendMessageData() const;
};

}  // namespace shell
