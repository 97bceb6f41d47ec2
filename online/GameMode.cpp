/*
 * Fills a lobby card from a mode's data and passes that mode to the controller when the card is
 * pressed. Init must come before StartGame, which sends the copy Init stored.
 */
#include "online/GameMode.h"

#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "online/OnlineWordPuzzleManager.h"
#include "puzzle/GameplayHost.h"

namespace online {

// Real-time and turn-based rooms of a tier share one name.
const char* GameMode::TierName(const std::string& modeName) {
  if (modeName == "WoddenRoom" || modeName == "TurnBaseWoodenRoom") return "اتاق چوبی";
  if (modeName == "BrounzeRoom" || modeName == "TurnBaseBrounzeRoom") return "اتاق برنزی";
  if (modeName == "SilverRoom" || modeName == "TurnBaseSilverRoom") return "اتاق نقره‌ای";
  if (modeName == "GoldRoom" || modeName == "TurnBaseGoldRoom") return "اتاق طلایی";
  if (modeName == "PlatinumRoom" || modeName == "TurnBasePlatinumRoom") return "اتاق پلاتینی";
  return "";
}

void GameMode::Init(const GameModeInfo& mode) {
  gameModeInfo = mode;
  // Only a magic stake comes from the mode itself; any other cost type shows the shared
  // onlineCoinFee.
  int stake = mode.costType == "Magic" ? mode.cost() : OnlineWordPuzzleManager::onlineCoinFee.get();
  if (cost) cost->setText(std::to_string(stake));
  if (costIcon) costIcon->setSpriteName(mode.costType == "Magic" ? "magic" : "coin");
  if (rewardLbl) rewardLbl->setText(std::to_string(mode.reward()));
  // The Persian name is shaped before it reaches the label.
  if (nameLbl) nameLbl->setText(engine::text::Shape(TierName(mode.modeName)));
}

void GameMode::StartGame() {
  if (!controller) return;
  if (controller->host) controller->host->PlaySound("buttonClicked");
  controller->SelectGame(gameModeInfo);
}

}  // namespace online
