// The two invite routines of the start of the game: the invite prompt (did this device come
// through a friend's referral link? then the invited player's coins) and the invite reward (the
// friends the backend reported since the last start, and the coins of the tiers they reach).
// The shell starts them (the economy port's ShowInvitePopup / ShowInviteReward); the reward popup's
// widgets live here.
//
// Newly reported friends are counted once: "invited" is taken as soon as it is counted, and
// tier coins not yet collected add up instead of being replaced, so a later start neither
// counts the same friends again nor loses the coins; a start with uncollected coins shows the
// reward popup again.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace economy {

class InviteRewards : public engine::Component {
 public:
  static InviteRewards* instance;

  InviteRewards();
  ~InviteRewards() override;

  engine::ui::Label* inviteCountLbl = nullptr;
  engine::ui::Label* inviteRewardCostLbl = nullptr;
  engine::ui::Sprite* inviteProgressbaar = nullptr;
  std::vector<engine::ui::Sprite*> inviteCheckBoxes;
  int inviteBarWidth = 0;

  engine::Routine ShowInvitePopup();
  engine::Routine ShowInviteReward(int invited);
  static void GetInviteReward();
  // "Init" at game start: uncollected tier coins bring their popup back.
  void Init();

  bool rewardShowing = false;
};

}  // namespace economy
