#include "shell/GamePorts.h"

namespace shell {

GamePorts& GamePorts::Neutral() {
  // Nothing registers here: every port keeps its neutral answers.
  static GamePorts none;
  return none;
}

}  // namespace shell
