// Who switches the top screen of the game scene. The screen controller registers itself
// here; the scene's message senders switch screens through it without knowing its type.
#pragma once
#include "shell/UIState.h"

namespace shell {

class ScreenSwitcher {
 public:
  virtual ~ScreenSwitcher();
  virtual void Switch(UIState state) = 0;

  // The registered switcher, or nullptr.
  static ScreenSwitcher* current();
  static void SetCurrent(ScreenSwitcher* switcher);
  // Switches through the registered switcher; logs an error when there is none.
  static void SwitchTo(UIState state);
};

}  // namespace shell
