// One pack tile: its price, title, the amounts of what it holds, the discount badge and the
// offer countdown. Any content node may be missing on a given tile; missing ones are skipped.
#pragma once
#include "economy/ShopPack.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Grid;
class Label;
}

namespace economy {

class UIShopPack : public engine::Component {
 public:
  engine::ui::Label* cost = nullptr;
  engine::ui::Label* packName = nullptr;
  engine::ui::Grid* contentsGrid = nullptr;  // lays out the contents shown
  engine::GameObject* coinObj = nullptr;
  engine::ui::Label* coinAmount = nullptr;
  engine::GameObject* magicObj = nullptr;
  engine::ui::Label* magicAmount = nullptr;
  engine::GameObject* bookPartObj = nullptr;
  engine::ui::Label* bookPartAmount = nullptr;
  engine::GameObject* motherHintObj = nullptr;
  engine::ui::Label* M_HintAmount = nullptr;
  engine::GameObject* motherHintDiscountObj = nullptr;
  engine::ui::Label* M_HintDiscount_Timer = nullptr;
  engine::GameObject* babyHintObj = nullptr;
  engine::ui::Label* B_HintAmount = nullptr;
  engine::GameObject* babyHintDiscountObj = nullptr;
  engine::ui::Label* B_HintDiscount_Timer = nullptr;
  engine::GameObject* hintObj = nullptr;
  engine::ui::Label* HintDiscount = nullptr;
  engine::ui::Label* HintDiscount_Timer = nullptr;
  engine::GameObject* discountObj = nullptr;
  engine::ui::Label* discount = nullptr;
  engine::GameObject* offerTimeObj = nullptr;
  engine::ui::Label* offTimerLbl = nullptr;

  void UI_ShopPackInit(const ShopPack& pack);
  void Buy();
  const ShopPack& shopPack() const { return shopPack_; }

  // The minutes of a discount's seconds followed by "دقیقه" (whole division).
  static std::string MinutesText(int seconds);

 private:
  ShopPack shopPack_;
};

}  // namespace economy
