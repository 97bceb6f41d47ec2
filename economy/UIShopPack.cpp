/*
 * Draws a pack on its tile and sends the purchase on to ShopManager. UI_ShopPackInit keeps a copy
 * of the pack, hides the tile of an inactive one, and otherwise fills in the price, contents and
 * offer marks. Buy works from that copy and the price label's text, so the tile has to be
 * initialised before it can sell anything.
 */
#include "economy/UIShopPack.h"

#include "economy/ShopManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "shell/UIManager.h"

namespace economy {

namespace {
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Text(engine::ui::Label* l, const std::string& text) {
  if (l) l->setText(engine::text::Shape(text));
}
}  // namespace

// Leftover seconds are dropped: 1800 gives 30, 90 gives 1 and anything under a minute gives 0.
std::string UIShopPack::MinutesText(int seconds) { return std::to_string(seconds / 60) + "دقیقه"; }

void UIShopPack::UI_ShopPackInit(const ShopPack& pack) {
  // Stored before the active check, so shopPack() returns the latest pack even while the tile is
  // hidden.
  shopPack_ = pack;
  if (!pack.packActive) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  Text(cost, ShopManager::SetCost(std::to_string(pack.packCost)));
  Text(packName, pack.packName);
  // The pack's gift list decides which contents appear, not the amounts. The loop only switches
  // nodes on; a node whose gift is not listed keeps the state it already had.
  for (GiftType g : pack.giftsTypes) {
    switch (g) {
      case GiftType::GoldCoin: Show(coinObj, true); Text(coinAmount, "+" + std::to_string(pack.coinAmount)); break;
      case GiftType::MotherHint:
        Show(motherHintObj, true);
        Text(M_HintAmount, "+" + std::to_string(pack.M_HintAmount));
        break;
      case GiftType::BabyHint:
        Show(babyHintObj, true);
        Text(B_HintAmount, "+" + std::to_string(pack.B_HintAmount));
        break;
      case GiftType::bookPart:
        Show(bookPartObj, true);
        Text(bookPartAmount, "+" + std::to_string(pack.bookPartAmount));
        break;
      case GiftType::magic: Show(magicObj, true); Text(magicAmount, "+" + std::to_string(pack.magicAmount)); break;
      // This discount shows both its value and its minutes; the two discounts below show minutes
      // only.
      case GiftType::HintDiscount:
        Show(hintObj, true);
        Text(HintDiscount, std::to_string(pack.HintDiscount));
        Text(HintDiscount_Timer, MinutesText(pack.HintDiscount_Timer));
        break;
      case GiftType::M_HintDiscount:
        Show(motherHintDiscountObj, true);
        Text(M_HintDiscount_Timer, MinutesText(pack.M_HintDiscount_Timer));
        break;
      case GiftType::B_HintDiscount:
        Show(babyHintDiscountObj, true);
        Text(B_HintDiscount_Timer, MinutesText(pack.B_HintDiscount_Timer));
        break;
      default: break;
    }
  }
  // Has to follow the loop, since the grid lays out the nodes that are shown by then.
  if (contentsGrid) contentsGrid->Reposition();
  if (discountObj) {
    discountObj->SetActive(pack.off);
    Text(discount, "%" + std::to_string(pack.discount));
  }
  if (offerTimeObj) {
    offerTimeObj->SetActive(pack.off);
    // The countdown text is written once per call; a running clock needs this label set again from
    // elsewhere.
    if (offTimerLbl) offTimerLbl->setText(ShopManager::ClockText(pack.offerTime));
  }
}

void UIShopPack::Buy() {
  if (auto* ui = shell::UIManager::instance) {
    if (ui->currentState == shell::UIState::InGame) engine::platform::AnalyticsLog::Design("Ingame_Shop_Click");
    else if (ui->currentState == shell::UIState::MainMenu) engine::platform::AnalyticsLog::Design("Main_Shop_Click");
  }
  // The price goes along as the label holds it, already formatted and shaped, or as an empty
  // string on a tile without a cost label.
  if (ShopManager::instance) ShopManager::instance->BuyShopPack(shopPack_, cost ? cost->text() : std::string());
}

}  // namespace economy
