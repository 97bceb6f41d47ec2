/*
 * Binds the name "DestroyStar" to the removal of the component's own game object.
 */
#include "shell/DestroyStar.h"

#include "engine/core/GameObject.h"

namespace shell {

DestroyStar::DestroyStar() {
  Answers("DestroyStar", [this] { Destroy(); });
}

void DestroyStar::Destroy() { engine::GameObject::Destroy(&gameObject()); }

}  // namespace shell
