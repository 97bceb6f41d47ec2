// The economy's part of the game scene: each builder creates its components and fills the
// popups the shell made for its kinds, and fills the ShellLinks slots it answers. Registered
// by game::RegisterGame under their own names.
#pragma once

namespace shell {
struct GameSceneContext;
}

namespace economy {

// Gifts and reward cards, hint discounts, and the analytics log.
void BuildGiftsPart(shell::GameSceneContext& context);

}  // namespace economy
