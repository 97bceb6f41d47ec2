// One level row of the gift hall: its points bar, its normal gift and its golden (VIP) gifts,
// each collected once; a collected gift is granted after its collect animation, and one whose
// grant was cut short (the app quit) is granted at the next start.
#pragma once
#include <map>
#include <string>

#include "competitions/ChallengeManager.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace competitions {

class UIGiftHall;

class UIGiftHallLevel : public engine::Component {
 public:
  struct GiftSlot {
    engine::ui::Button* button = nullptr;
    engine::GameObject* collectAnimation = nullptr;  // the taken mark; shown while it plays and after
    engine::ui::Label* amountLbl = nullptr;
    engine::GameObject* lock = nullptr;  // golden only
  };
  engine::ui::ProgressBar* progressbar = nullptr;
  engine::ui::Sprite* normalBaclground = nullptr;
  engine::ui::Sprite* goldenBaclground = nullptr;
  std::map<std::string, GiftSlot> normal, golden;  // by gift item
  UIGiftHall* giftHallUI = nullptr;
  ChallengeManager* challengeManager = nullptr;
  float collectTime = 0.6f;  // the collect animation

  ChallengeManager::Step level;
  int step = -1;

  bool Reached(bool done, int progress) const;
  void InitLevelUI(const ChallengeManager::Step& level, bool done, int step, int progress);
  engine::Routine UpdateLevelUI(bool done, int progress);
  engine::Routine UnLockVIP();
  void CollectGift(const std::string& giftTyp);
  void CollectGoldenGift(const std::string& giftTyp);
  engine::Routine WaitForAnimation(std::string giftTyp, bool golden);

  static std::string GiftId(bool golden, const std::string& item, int step);

 private:
  bool Collected(const std::string& id) const;
  void Collect(const std::string& giftTyp, bool golden);
  void ShowGifts(bool reached);
};

}  // namespace competitions
