#include "online/GameMode.h"

#include "engine/ui/Label.h"
#include "online/OnlineWordPuzzleManager.h"
#include "puzzle/GameplayHost.h"

namespace online {

void GameMode::Init(const GameModeInfo& mode) {
  gameModeInfo = mode;
  int stake = mode.costType == "Magic" ? mode.cost() : OnlineWordPuzzleManager::onlineCoinFee.get();
  if (cost) cost->setText(std::to_string(stake));
  if (rewardLbl) rewardLbl->setText(std::to_string(mode.reward()));
}

void GameMode::StartGame() {
  if (!controller) return;
  if (controller->host) controller->host->PlaySound("buttonClicked");
  controller->SelectGame(gameModeInfo);
}

}  // namespace online
