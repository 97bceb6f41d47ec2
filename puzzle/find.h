// A debugging aid on a texture: the keys A to D, pressed, log in turn what draws it (its
// depth, its texture, the panel it draws in, its description). Nothing is logged without a
// texture.
#pragma once
#include "engine/core/Component.h"

namespace engine::ui {
class Texture;
}

namespace puzzle {

class find : public engine::Component {
 public:
  engine::ui::Texture* textu = nullptr;

  void Update() override;
};

}  // namespace puzzle
