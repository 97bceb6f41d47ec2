/*
 * Pays a player who came through someone's invite, and pays a player whose own friends have
 * joined. The first path asks the social service for the referral, has its token validated and
 * ends in PayInvited or in the invite-code popup. The second adds the new friends to the stored
 * count, turns newly reached tiers into coins in reward_for_invite and shows them in a popup. Both
 * are coroutines that wait for the loading panel before they open anything.
 */
#include "economy/InviteRewards.h"

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/Utils.h"
#include "economy/FreeCoin.h"
#include "economy/GiftsScr.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/AppIdentity.h"
#include "services/JsonUtills.h"
#include "services/NuvekServices.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace economy {

using core::GameManager;

InviteRewards* InviteRewards::instance = nullptr;

InviteRewards::InviteRewards() {
  instance = this;
  Answers("Init", [this] { Init(); });
}

// The pointer is cleared only if it is still this object's, so a successor created earlier keeps
// its place.
InviteRewards::~InviteRewards() {
  if (instance == this) instance = nullptr;
}

namespace {

// Seconds to hold back a popup while the loading panel opens; 2 when there is no UIManager.
float Wait() {
  auto* ui = shell::UIManager::instance;
  return ui ? ui->waitTilLoadinPanelOpen : 2.0f;
}

void OpenPopup(shell::PopupType type) {
  if (auto* ui = shell::UIManager::instance; ui && ui->popupManager) ui->popupManager->OpenPopup(type);
}

// Adds the fixed invited gift, or 0 coins without a GiftsScr. With no GameManager instance the
// amount goes straight into the static coin balance.
void PayInvited() {
  engine::platform::AnalyticsLog::Design("IP_Invite");
  const int amount = GiftsScr::instance ? GiftsScr::instance->invitedGift.amount : 0;
  if (GameManager::instance) GameManager::instance->AddGoldCoin(amount);
  else GameManager::goldCoin += amount;
  GameManager::source_invited_coin += amount;
  engine::platform::AnalyticsLog::Resource(true, "Coin", amount, "Gift", "Invited");
  if (auto* ui = shell::UIManager::instance) ui->StartLastLevel();
  shell::UIManager::setShowNewFeaturePopup(services::AppIdentity::version());
}

}  // namespace

// Offline, without an id or as a guest there is nothing to ask, and only a player still at level 0
// is sent into the game from here.
engine::Routine InviteRewards::ShowInvitePopup() {
  const std::string id = engine::Prefs::GetString("client_id", "");
  co_await engine::Seconds(Wait() + 1);
  // A missing UIManager counts as no tutorial, so the routine cannot hang here.
  co_await engine::Until([] { return !shell::UIManager::instance || !shell::UIManager::instance->TutorialShowing(); });
  if (!core::Utils::IsConnected() || id.empty() || id == "guest") {
    if (GameManager::lastLevel.get() == 0) {
      if (auto* ui = shell::UIManager::instance) {
        ui->FadePageController();
        ui->StartLastLevel();
      }
    }
    co_return;
  }
  // The replies may arrive after this component is gone. The callbacks hold this token instead of
  // `this` and do nothing once it has expired.
  auto alive = lifetime();
  services::NuvekServices::social().Referral(
      [alive, id](const services::Post::Respond& reply) {
        if (alive.expired() || reply.data == id) return;  // came through no one's link
        services::NuvekServices::social().ValidateInviteToken(
            reply.data,
            [alive](const services::Post::Respond& answer) {
              if (alive.expired() || answer.data == "already owned") return;
              PayInvited();
            },
            [alive](const services::Post::Respond&) {
              if (!alive.expired()) OpenPopup(shell::PopupType::inviteCode);
            });
      },
      [alive](const services::Post::Respond&) {
        if (!alive.expired()) OpenPopup(shell::PopupType::inviteCode);
      },
      services::Post::Fields{{"referral", services::JsonUtills::Text(id)}});
}

// Each tier is paid once, because invite_level rises with it and is read again on every pass. With
// thresholds 1, 3, 5, three friends and level 0, tiers 0 and 1 are summed and the level becomes 2;
// a second call then adds nothing.
void InviteRewards::GetInviteReward() {
  const std::vector<int> thresholds = GameManager::invitedFriendsToRankup();
  const int friends = GameManager::invite_friend_count.get();
  int sum = 0;
  for (size_t j = 0; j < thresholds.size(); ++j) {
    if (friends >= thresholds[j] && static_cast<int>(j) >= GameManager::invite_level.get()) {
      GiftsScr* g = GiftsScr::instance;
      sum += g && j < g->inviteGift.size() ? g->inviteGift[j].amount : 0;
      GameManager::invite_level += 1;
    }
  }
  // Coins of earlier tiers not yet collected stay.
  GameManager::reward_for_invite += sum;
}

// The counting runs before the first wait, and also while a reward popup is being prepared; its
// coins then simply join reward_for_invite.
engine::Routine InviteRewards::ShowInviteReward(int invited) {
  if (invited > 0) {
    shell::UIManager::ScenePorts().competitions().CheckChallengeWinConditions("invite_friend", invited);
    GameManager::invite_friend_count += invited;
    // Counted: a start that finds the same report again (offline, no new login) adds nothing.
    core::PlayerData::Save("invited", 0, true);
    // Needs the friend count raised above, since the tiers are judged by the total.
    GetInviteReward();
  }
  if (GameManager::reward_for_invite.get() <= 0 || rewardShowing) co_return;
  // Set before the wait, so a second start during it, from Init for example, does not open the
  // popup twice.
  rewardShowing = true;
  co_await engine::Seconds(Wait());
  if (inviteCountLbl) inviteCountLbl->setText(std::to_string(GameManager::invite_friend_count.get()));
  if (inviteRewardCostLbl) inviteRewardCostLbl->setText(std::to_string(GameManager::reward_for_invite.get()));
  SetInviteProgressbaar(inviteProgressbaar, inviteBarWidth, inviteCheckBoxes);
  OpenPopup(shell::PopupType::invitedReward);
  rewardShowing = false;
}

// Passes 0 because no friends are new. While "invited" is still positive it stays out, as those
// friends have yet to be counted by ShowInviteReward.
void InviteRewards::Init() {
  if (GameManager::reward_for_invite.get() > 0 && engine::Prefs::GetInt("invited", 0) <= 0 && !rewardShowing)
    StartRoutine(ShowInviteReward(0));
}

}  // namespace economy
