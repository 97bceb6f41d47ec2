#include "game/Game.h"

#include "competitions/CompetitionsScene.h"
#include "economy/EconomyScene.h"
#include "online/OnlineScene.h"
#include "economy/ShopScene.h"

#include "shell/GameSceneParts.h"
#include "shell/Scenes.h"
#include "shell/WheelTicks.h"
#include "shell/DeveloperPanel.h"

namespace game {

void RegisterGame() {
  shell::RegisterScenes();
  // Later subsystems add their builders here, in the game's order of subsystems:
  // economy, competitions, online.
  shell::AddGameScenePart("economy.gifts", economy::BuildGiftsPart);
  shell::AddGameScenePart("economy.ads", economy::BuildAdsPart);
  shell::AddGameScenePart("economy.wheel", economy::BuildWheelPart);
  shell::AddGameScenePart("economy.freecoin", economy::BuildFreeCoinPart);
  shell::AddGameScenePart("economy.shop", economy::BuildShopPart);
  shell::AddGameScenePart("competitions.daily", competitions::BuildDailyAndLeaderboards);
  shell::AddGameScenePart("competitions.events", competitions::BuildChallengesAndGiftHall);
  // After the economy's wheel: its ticks.
  shell::AddGameScenePart("shell.wheelTicks", shell::BuildWheelTicks);
#ifdef WG_DEVELOPER_BUILD
  shell::AddGameScenePart("developer", shell::BuildDeveloperPanel);
#endif
  shell::AddGameScenePart("online", online::BuildOnlineScenePart);
}

}  // namespace game
