// Sends one start-up message to a list of scene objects, in list order, while the scene's
// components are being created (before any of them starts): the hub and the saved level state
// are initialised by it. A target that is gone is skipped; one that does not answer is fine.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "shell/SceneRef.h"

namespace shell {

class InitialScripts : public engine::Component {
 public:
  std::vector<SceneRef<engine::GameObject>> targets;
  std::string initialFunction = "Initial";

  void Initial();
  void Awake() override { Initial(); }
};

}  // namespace shell
