// Button helpers used across the game.
#pragma once
#include "engine/ui/Button.h"

namespace shell {

class QuorvExtensions {
 public:
  // Switches the button's hit area on or off and shows it at once as normal or disabled.
  static void SetActive(engine::ui::Button* button, bool flag);
};

}  // namespace shell
