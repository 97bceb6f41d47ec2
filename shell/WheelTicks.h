// The wheel of fortune ticks as its pins pass the pointer: pins on the rim of the wheel's disc,
// a trigger area on the pointer and the tick sound behind it. The wheel is the economy's popup,
// found by its kind in the popup table; the game adds this after the economy's part.
#pragma once
#include "shell/GameSceneParts.h"

namespace shell {

void BuildWheelTicks(GameSceneContext& ctx);

}  // namespace shell
