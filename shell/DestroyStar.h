// Lets an animation event or a scene binding remove the star it sits on.
#pragma once
#include "engine/core/Component.h"

namespace shell {

class DestroyStar : public engine::Component {
 public:
  DestroyStar();
  // Destroys its own object (at the end of the frame); also answers "DestroyStar" by name.
  void Destroy();
};

}  // namespace shell
