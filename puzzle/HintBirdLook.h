// The look of a hint bird's button: unlocked or locked, tinted white when usable.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Sprite;
}

namespace puzzle {

struct HintBirdLook {
  engine::GameObject* enabledObj = nullptr;
  engine::GameObject* disabledObj = nullptr;
  engine::ui::Sprite* btnColor = nullptr;
  engine::ui::Sprite* imgColor = nullptr;
  engine::Color disableColored{0.55f, 0.55f, 0.55f, 1};
  engine::Color disableimgColored{0.4f, 0.4f, 0.4f, 1};

  void Show(bool usable) const;
};

}  // namespace puzzle
