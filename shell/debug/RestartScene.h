// Development button: loads the active scene again, replacing every open scene.
#pragma once
#include "engine/core/Component.h"

namespace shell {

class RestartScene : public engine::Component {
 public:
  RestartScene();
  void Restart();
};

}  // namespace shell
