// The gift-hall screen: the level rows, the points of the current level, the countdowns, the
// main menu's gift-hall button, the animated opening, the VIP offer and pass (sold as the
// shop's "Gift_Hall" pack), the unlock sweep, and the granting of collected gifts.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "competitions/ChallengeManager.h"
#include "competitions/EventCountdown.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class ScrollView;
class TweenAlpha;
}  // namespace ui
}  // namespace engine
namespace economy {
struct ShopPack;
}

namespace competitions {

class UIGiftHallLevel;

class UIGiftHall : public EventCountdown {
 public:
  engine::GameObject* vipPanel = nullptr;
  engine::ui::TweenAlpha* vip_tweenAlpha = nullptr;  // the VIP panel's fade
  float progressTime = 0.4f, colorTime = 0.4f;
  engine::ui::Label* vipCost = nullptr;
  engine::GameObject *shine1 = nullptr, *shine2 = nullptr;
  engine::ui::Label *giftHallNameLbl = nullptr, *giftHallDescriptionLbl = nullptr;
  std::function<UIGiftHallLevel*(int level)> makeRow;
  engine::ui::ScrollView* giftHallScrollPanel = nullptr;
  float cellHeight = 200;
  std::map<std::string, engine::GameObject*> rewardIcons;
  std::vector<UIGiftHallLevel*> halls;
  engine::GameObject* giftHalleBtn = nullptr;
  engine::ui::Label *giftHallBtn_LvlNumlbl = nullptr, *giftHall_LvlNumlbl = nullptr, *pointProgressLbl = nullptr;
  engine::GameObject* buyVIP_btn = nullptr;
  engine::ui::Label *gifttHallWaitTimer = nullptr, *gifttHallTimer = nullptr, *gifttHall_VIP_Timer = nullptr;
  ChallengeManager* challengeManager = nullptr;
  std::function<void()> openGiftHall, openWaitGiftHall;
  std::function<void(int seconds)> scheduleStartNotification;
  std::function<void(int row)> scrollToRow;  // brings a row into view
  // The shop's purchase of a pack (the economy's shop); the pack's granting calls
  // ChallengeManager::ActivateGiftHallVIP.
  std::function<void(const economy::ShopPack& pack, const std::string& priceText)> buyShopPack;

  int lastUILevel = 0;
  int openGiftHallCount = 0;
  std::string price;
  std::vector<ChallengeManager::Step> giftHall;

  void Init(const std::string& name, const std::string& vipCost, const std::string& description,
            const std::vector<ChallengeManager::Step>& giftHall, long long startStamp, long long endStamp);
  void SetGiftHalltimer();
  int SetGiftHallProgressUI();
  int CurrentProgress() const;
  void UpdateGiftHallButtonUI();
  engine::Routine UpdateGiftHallUI();
  engine::Routine ShowBuyVip();
  void SetGiftHallVIP_Btn();
  engine::Routine UnLockVIP();
  void Open_Buy_VIP();
  void CloseVIP();
  void Buy_VIP();
  void GetReward(int step, const std::string& type, bool goldenReward);
  // Grants a gift counted as collected and no longer owes it.
  void GrantOwed(const std::string& giftId);
  // Grants what an earlier run counted as collected but did not grant.
  void GrantOwedGifts();
  engine::Routine SetGiftHallStartTimer(std::function<void()> onComplete);
  engine::Routine SetGiftHallEndTimer(std::function<void()> onComplete);
  void ScrollTo(int row);
};

}  // namespace competitions
