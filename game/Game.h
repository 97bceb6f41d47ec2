// The whole game: the shell's two scenes plus every later subsystem's part of the game scene.
// The executable and the end-to-end tests register the game through this one call, so both
// build the same scene.
#pragma once

namespace game {

// Registers the loader and game scenes and each subsystem's game-scene builder. Safe to call
// again (a test's fresh process): builders are replaced, not added twice.
void RegisterGame();

}  // namespace game
