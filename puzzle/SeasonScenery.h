// The scenery behind the board: one background picture per season (the level controller shows
// the player's season at each level start) and the four weather layers (spring petals, autumn
// leaves, rain, snow), of which the level controller shows the one the remote configuration
// names. Each weather layer is a row of looping particle emitters along the top of the screen.
#pragma once
#include "engine/core/GameObject.h"

namespace puzzle {

class WordPuzzleManager;

// Builds under `inGame` (the game screen), over its background and under everything else,
// and fills the level controller's inGameBackGrounds and weatherObjects.
void BuildSeasonScenery(engine::GameObject* inGame, WordPuzzleManager* wpm, int seasons);

}  // namespace puzzle
