/*
 * Takes the first entry of the shop's item list in the app config, turns it into one discounted
 * pack, and shows that pack with a button that opens it. Init finds the entry and passes it to
 * SetOffer, which fills the fields and offerPack and then has UI_ShopPackInit draw them. Buy and
 * SpecialSoald work from that stored state, so they need a successful SetOffer first. The offer's
 * uid, compared with the one kept under offer_id, decides whether the button appears.
 */
#include "economy/SpecialOffer.h"

#include <stdexcept>

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/Utils.h"
#include "economy/ShopManager.h"
#include "economy/UIShopPack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "puzzle/StoryManager.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace economy {


namespace {
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Text(engine::ui::Label* l, const std::string& text) {
  if (l) l->setText(engine::text::Shape(text));
}
// A whole number given as a number or as text; 0 when it is neither.
int WholeNumber(const engine::Json& v) {
  // Integers are tested first because is_number also accepts them; a fractional number such as
  // 12.9 is then cut to 12.
  if (v.is_number_integer()) return v.get<int>();
  if (v.is_number()) return static_cast<int>(v.get<double>());
  if (v.is_string()) {
    try {
      size_t used = 0;
      int n = std::stoi(v.get<std::string>(), &used);
      // The whole string must be used up by the parse: "12" gives 12, but "12.5" stops after two
      // of its four characters and gives 0. Text without a leading number, or out of int range,
      // makes stoi throw and also ends as 0.
      return used == v.get<std::string>().size() ? n : 0;
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}
}  // namespace

std::string SpecialOffer::SetCost(const std::string& rawCost) { return ShopManager::SetCost(rawCost); }

int SpecialOffer::DiscountPercent(int cost, int price) {
  // A price of 0 (or less) would divide by zero: no discount is shown then.
  if (price <= 0) return 0;
  float part = static_cast<float>(cost) * 100.0f / static_cast<float>(price);
  // The cast drops the fraction of the part still paid, so the discount rounds up: cost 2 of price
  // 3 is 66.67, cut to 66, giving 34. Cost 30 of price 40 gives exactly 25.
  return 100 - static_cast<int>(part);
}

void SpecialOffer::Init() {
  // Hidden before any check, so every early return below leaves the button off; only SetOffer can
  // turn it on again.
  Show(specialOfferBtn, false);
  auto* gm = core::GameManager::instance;
  int season = gm && gm->storyManager ? gm->storyManager->lastActiveSeason : 0;
  if (!core::Utils::IsConnected() || season <= 0) return;
  try {
    engine::Json data = engine::Json::parse(gm ? gm->appConfig.data : std::string("{}"));
    if (!data.contains("shop")) return;
    engine::Json shop = data.at("shop");
    // The shop section may be a JSON object or a string holding JSON text; the string form needs
    // this second parse before its keys can be looked up.
    if (shop.is_string()) shop = engine::Json::parse(shop.get<std::string>());
    if (!shop.contains("items")) return;
    const engine::Json& items = shop.at("items");
    if (!items.is_array() || items.empty()) return;
    const engine::Json& first = items.at(0);
    // Only the first item is considered. A missing or non-boolean "offer" throws here and ends in
    // the log, with the button still hidden.
    if (first.at("offer").get<bool>()) SetOffer(first);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

bool SpecialOffer::SetOffer(const engine::Json& entry) {
  try {
    // All keys are checked before any field is written, so an entry lacking one leaves the
    // previous offer's fields as they were.
    for (const char* key : {"offer", "description", "price", "discount", "start_date", "end_date", "uid", "id", "name", "data"})
      if (!entry.contains(key)) throw std::runtime_error(std::string("special offer without \"") + key + "\"");
    Text(description, entry.at("description").get<std::string>());
    realPrice = WholeNumber(entry.at("price"));
    // Despite its key, "discount" is read as the reduced price to pay, not a percentage; the
    // percentage is worked out further down from both prices.
    packCost = WholeNumber(entry.at("discount"));
    offerID = entry.at("uid").get<std::string>();
    if (realPrice_lbl) realPrice_lbl->setText(SetCost(std::to_string(realPrice)));
    // The loop below sets only the amounts the entry lists, so without this reset counts from an
    // earlier offer would carry over.
    coinAmount = magicAmount = bookPartAmount = M_HintAmount = B_HintAmount = HintDiscount_Timer = 0;
    std::vector<GiftType> contents;
    for (const auto& item : entry.at("data")) {
      std::string name = item.at("item").get<std::string>();
      int count = WholeNumber(item.at("item_count"));
      // The comma keeps both actions in one branch: the gift type goes on the list and its count
      // is stored. Unknown item names match no branch and are ignored.
      if (name == "coin") contents.push_back(GiftType::GoldCoin), coinAmount = count;
      else if (name == "m_hint") contents.push_back(GiftType::MotherHint), M_HintAmount = count;
      else if (name == "b_hint") contents.push_back(GiftType::BabyHint), B_HintAmount = count;
      else if (name == "book") contents.push_back(GiftType::bookPart), bookPartAmount = count;
      else if (name == "hint") contents.push_back(GiftType::HintDiscount), HintDiscount_Timer = count;
      else if (name == "magic") contents.push_back(GiftType::magic), magicAmount = count;
    }
    ShopPack p;
    p.ID = entry.at("id").get<std::string>();
    p.packCost = packCost;
    p.packName = entry.at("name").get<std::string>();
    p.packActive = entry.at("offer").get<bool>();
    p.giftsTypes = contents;
    p.coinAmount = coinAmount;
    p.magicAmount = magicAmount;
    p.bookPartAmount = bookPartAmount;
    p.M_HintAmount = M_HintAmount;
    p.B_HintAmount = B_HintAmount;
    p.HintDiscount = 50;
    p.HintDiscount_Timer = HintDiscount_Timer;
    p.coinType = p.magicType = p.bookType = p.motherHintType = p.babyHintType = p.hintType = ItemType::gold;
    p.off = true;
    p.discount = DiscountPercent(packCost, realPrice);
    p.offerTime = 0;
    // Replaced only once the whole entry has been read, so an exception further up keeps the
    // earlier pack.
    offerPack = p;
    UI_ShopPackInit(offerPack);
    // The pack is drawn either way, but the button stays hidden when the stored uid equals this
    // offer's. SpecialSoald saves the uid under the same key.
    Show(specialOfferBtn, engine::Prefs::GetString(offer_id, "") != offerID);
    // The panel is laid out again after the button's visibility has changed, so the order of these
    // two steps matters.
    if (auto* ui = shell::UIManager::instance; ui && ui->rightPanel) ui->rightPanel->Reposition();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SpecialOffer: ") + e.what());
    Show(specialOfferBtn, false);
    return false;
  }
}

void SpecialOffer::UI_ShopPackInit(const ShopPack& pack) {
  if (!pack.packActive) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (!offer) return;
  Text(offer->cost, SetCost(std::to_string(pack.packCost)));
  Text(offer->packName, pack.packName);
  // The switch below only turns rows on, so all are hidden first; otherwise gifts of a previously
  // drawn pack would stay visible.
  for (auto* o : {offer->coinObj, offer->magicObj, offer->motherHintObj, offer->babyHintObj, offer->hintObj, offer->bookPartObj})
    Show(o, false);
  for (GiftType g : pack.giftsTypes) {
    switch (g) {
      case GiftType::GoldCoin: Show(offer->coinObj, true); Text(offer->coinAmount, "+" + std::to_string(pack.coinAmount)); break;
      case GiftType::MotherHint:
        Show(offer->motherHintObj, true);
        Text(offer->M_HintAmount, "+" + std::to_string(pack.M_HintAmount));
        break;
      case GiftType::BabyHint:
        Show(offer->babyHintObj, true);
        Text(offer->B_HintAmount, "+" + std::to_string(pack.B_HintAmount));
        break;
      case GiftType::bookPart:
        Show(offer->bookPartObj, true);
        Text(offer->bookPartAmount, "+" + std::to_string(pack.bookPartAmount));
        break;
      case GiftType::magic:
        Show(offer->magicObj, true);
        Text(offer->magicAmount, "+" + std::to_string(pack.magicAmount));
        break;
      case GiftType::HintDiscount:
        Show(offer->hintObj, true);
        // Fixed text that matches the HintDiscount of 50 set in SetOffer; change both together.
        Text(offer->HintDiscount, "50");
        Text(offer->HintDiscount_Timer, UIShopPack::MinutesText(pack.HintDiscount_Timer));
        break;
      default: break;
    }
  }
  if (offer->discountObj) {
    offer->discountObj->SetActive(pack.off);
    Text(offer->discount, "%" + std::to_string(pack.discount));
  }
}

void SpecialOffer::OpenSpecialOffer() {
  if (auto* ui = shell::UIManager::instance; ui && ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::specialOffer);
  engine::platform::AnalyticsLog::Design("Nuvek_Offer");
}

void SpecialOffer::Buy() {
  engine::platform::AnalyticsLog::Design("Nuvek_Offer_Click");
  // The cost text passed along is what the label currently shows, or an empty string when there is
  // no label.
  if (ShopManager::instance)
    ShopManager::instance->BuyShopPack(offerPack, offer && offer->cost ? offer->cost->text() : std::string());
}

void SpecialOffer::SpecialSoald() {
  // Adds the price of the offer last read by SetOffer, so it must run before another entry
  // replaces packCost and offerID.
  core::GameManager::offer_purchase += packCost;
  Show(specialOfferBtn, false);
  if (!offerID.empty()) core::PlayerData::Save(offer_id, offerID, true, false);
}

}  // namespace economy
