#include "game/Game.h"

#include "shell/GameSceneParts.h"
#include "shell/Scenes.h"

namespace game {

void RegisterGame() {
  shell::RegisterScenes();
  // Later subsystems add their builders here, in the game's order of subsystems:
  // economy, competitions, online.
}

}  // namespace game
