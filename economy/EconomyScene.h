// The economy's part of the game scene: each builder creates its components and fills the
// popups the shell made for its kinds, and hands what answers the shell's economy port to that
// port (EconomyShellPort). Registered by game::RegisterGame under their own names.
#pragma once

namespace shell {
struct GameSceneContext;
}

namespace economy {

// Gifts and reward cards, hint discounts, and the analytics log.
void BuildGiftsPart(shell::GameSceneContext& context);
// Rewarded videos, interstitials, banners, native ads, the daily video limit, the wait overlay.
void BuildAdsPart(shell::GameSceneContext& context);
// The daily wheel, its debt popup and the main menu's wheel button.
void BuildWheelPart(shell::GameSceneContext& context);
// The free-coin page, the invite popups and the invite prompt and reward of the start.
void BuildFreeCoinPart(shell::GameSceneContext& context);

}  // namespace economy
