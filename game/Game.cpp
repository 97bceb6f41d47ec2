#include "game/Game.h"

#include "competitions/ChallengeManager.h"
#include "competitions/CompetitionsScene.h"
#include "economy/CharacterManager.h"
#include "economy/EconomyScene.h"
#include "economy/FreeCoin.h"
#include "online/OnlineScene.h"
#include "economy/ShopManager.h"
#include "economy/ShopScene.h"
#include "engine/ui/Button.h"

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/GameSceneParts.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"
#include "shell/WheelTicks.h"
#include "shell/debug/DeveloperPanel.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/ShowStory.h"
#include "puzzle/StoryManager.h"

namespace game {

namespace {

// The shop grants the gift hall's VIP pass (its "Gift_Hall" pack) through the challenge manager.
void LinkGiftHallPass(shell::GameSceneContext& ctx) {
  auto* shop = ctx.gm ? dynamic_cast<economy::ShopManager*>(ctx.gm->shopManager) : nullptr;
  if (!shop) return;
  shop->activateGiftHallVIP = [] {
    if (auto* cm = competitions::ChallengeManager::instance) cm->ActivateGiftHallVIP();
    else engine::Log::Error("Shop: the VIP pass was granted with no gift hall in the scene");
  };
}

// The character stands above the leaderboard's registration card while it shows.
void LinkLeaderboardStand(shell::GameSceneContext& ctx) {
  engine::GameObject* holder = ctx.hub ? ctx.hub->Find("Characters") : nullptr;
  auto* characters = holder ? holder->GetComponent<economy::CharacterManager>() : nullptr;
  engine::GameObject* reg = ctx.ui && ctx.ui->mainMenuPanel ? ctx.ui->mainMenuPanel->Find("Pager/Strip/LeaderboardPage/Register") : nullptr;
  if (!characters || !reg) return;
  characters->LB_RegisterPanelChrPos = engine::GameObject::Create("CharacterAnchor", reg);
  characters->LB_RegisterPanelChrPos->setLocalPosition({0, 330});
}

}  // namespace

void RegisterGame() {
  // Every button of the game sinks a little under the finger.
  engine::ui::Button::defaultPressScale = 0.9f;
  shell::RegisterScenes();
  // Later subsystems add their builders here, in the game's order of subsystems:
  // economy, competitions, online.
  shell::AddGameScenePart("economy.gifts", economy::BuildGiftsPart);
  shell::AddGameScenePart("economy.ads", economy::BuildAdsPart);
  shell::AddGameScenePart("economy.wheel", economy::BuildWheelPart);
  shell::AddGameScenePart("economy.freecoin", economy::BuildFreeCoinPart);
  shell::AddGameScenePart("economy.shop", economy::BuildShopPart);
  // The story book's invite panel draws the same invite tiers as the free-coin page.
  shell::AddGameScenePart("puzzle.bookInvite", [](shell::GameSceneContext& c) {
    if (c.screen && c.screen->storyManager && c.screen->storyManager->showStory)
      c.screen->storyManager->showStory->setInviteProgress = economy::SetInviteProgressbaar;
  });
  shell::AddGameScenePart("competitions.daily", competitions::BuildDailyAndLeaderboards);
  shell::AddGameScenePart("competitions.events", competitions::BuildChallengesAndGiftHall);
  shell::AddGameScenePart("game.giftHallPass", LinkGiftHallPass);
  shell::AddGameScenePart("game.leaderboardStand", LinkLeaderboardStand);
  // After the economy's wheel: its ticks.
  shell::AddGameScenePart("shell.wheelTicks", shell::BuildWheelTicks);
#ifdef WG_DEVELOPER_BUILD
  shell::AddGameScenePart("developer", shell::BuildDeveloperPanel);
#endif
  shell::AddGameScenePart("online", online::BuildOnlineScenePart);
}

}  // namespace game
