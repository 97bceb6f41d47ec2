// Installs the hub's game-scene wiring (start-up message, start, pause, quit) into the
// profile's GameManager, whose lifecycle calls it. The scene registration does it once.
#pragma once

namespace shell {

void InstallHub();

}  // namespace shell
