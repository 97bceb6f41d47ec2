// The developer build's tools, on the main menu: a small "DEV" button opens a panel with the
// build's scenes (a tap loads one in place of the open ones), the whole-game reset, a jump to
// a typed level, the key-store wipe, the scene restart and the store's three pages. The game
// registers it as a scene part only in developer (debug) builds.
#pragma once
#include "shell/GameSceneParts.h"

namespace shell {

void BuildDeveloperPanel(GameSceneContext& ctx);

}  // namespace shell
