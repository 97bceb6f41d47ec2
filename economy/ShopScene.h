// The shop's part of the game scene: the shop page of the main menu (packs, the customer rank,
// the wardrobe with the character), the in-game shop, the offer popups and the special-offer
// button, the cosmetic receipt, the characters and their anchors on every screen, and the shell
// links they answer. Registered by game::RegisterGame as "economy.shop".
#pragma once

namespace shell {
struct GameSceneContext;
}

namespace economy {

void BuildShopPart(shell::GameSceneContext& ctx);

}  // namespace economy
