#include "game/Game.h"

#include "economy/EconomyScene.h"

#include "shell/GameSceneParts.h"
#include "shell/Scenes.h"

namespace game {

void RegisterGame() {
  shell::RegisterScenes();
  // Later subsystems add their builders here, in the game's order of subsystems:
  // economy, competitions, online.
  shell::AddGameScenePart("economy.gifts", economy::BuildGiftsPart);
}

}  // namespace game
