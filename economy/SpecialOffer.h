// The special offer: one pack described by the remote configuration ("shop"/"items"), with its
// side button and popup, taken once per offer uid.
#pragma once
#include <string>

#include "core/StoredProperty.h"
#include "economy/ShopPack.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace economy {

class UIShopPack;

class SpecialOffer : public engine::Component {
 public:
  engine::GameObject* specialOfferBtn = nullptr;
  UIShopPack* offer = nullptr;  // the popup's view
  engine::ui::Label* description = nullptr;
  engine::ui::Label* realPrice_lbl = nullptr;
  std::string offerID;
  ShopPack offerPack{.ID = "", .packActive = false};

  // The uid of the last special offer taken (a profile key).
  static constexpr const char* offer_id = "offer_id";

  void Init();
  // False (and a log line) when the entry lacks a key.
  bool SetOffer(const engine::Json& entry);
  void OpenSpecialOffer();
  void Buy();
  void SpecialSoald();
  static std::string SetCost(const std::string& rawCost);
  void UI_ShopPackInit(const ShopPack& pack);
  // 100 less the whole part of cost x 100 / price (single precision); 0 for a price of 0 or less.
  static int DiscountPercent(int packCost, int realPrice);

 private:
  int coinAmount = 0, magicAmount = 0, bookPartAmount = 0, M_HintAmount = 0, B_HintAmount = 0,
      HintDiscount_Timer = 0, realPrice = 0, packCost = 0;
};

}  // namespace economy
