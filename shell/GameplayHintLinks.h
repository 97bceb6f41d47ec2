// Wires the game screen's hints into the shell: the board tiles' message senders (a tap reaches
// the level controller's HitTile), the shuffle handle, the hidden-word popup's count, the bird
// buttons the menu set-up shows and the birds' unlock levels.
#pragma once
#include "puzzle/GameplayScreen.h"

namespace shell {

class UIManager;

void WireGameplayHints(puzzle::GameplayScreen& screen, UIManager* ui);

}  // namespace shell
