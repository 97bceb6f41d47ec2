/*
 * Sends initialFunction by name, without an argument, to each target that still resolves.
 */
#include "shell/InitialScripts.h"

namespace shell {

void InitialScripts::Initial() {
  for (auto& t : targets)
    if (engine::GameObject* o = t.get()) o->SendMessage(initialFunction, {}, engine::SendMode::DontRequireReceiver);
}

}  // namespace shell
