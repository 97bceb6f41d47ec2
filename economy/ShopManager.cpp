/*
 * Loads the pack catalogue, fills the shop and offer tiles from it, and carries a purchase from
 * choice to goods. BuyShopPack hands the product to the store, the answer arrives in
 * OnStoreAnswer, EndPurchase writes the pack to the stored owed list, and Grant gives the goods
 * once the reward cards are done. The owed list and the list of granted tokens make this survive
 * an interrupted run: CrossOffOwed lets each entry be granted once, and the store is acknowledged
 * only afterwards. Init runs the start-up in a fixed order and ends by granting what an earlier
 * run left owed.
 */
#include "economy/ShopManager.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "economy/AdsManager.h"
#include "economy/CosmeticManager.h"
#include "economy/DailyGiftScr.h"
#include "economy/GiftsScr.h"
#include "economy/GiveItemPopup.h"
#include "economy/Offer.h"
#include "economy/Purchase.h"
#include "economy/SpecialOffer.h"
#include "economy/UIShopCostumer.h"
#include "economy/UIShopPack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Grid.h"
#include "puzzle/StoryManager.h"
#include "services/NuvekServices.h"
#include "services/Social.h"
#include "shell/PopupManager.h"
#include "shell/ScrollMenu.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/UIManager.h"
#include "shell/UITab.h"

namespace economy {

using shell::PopupType;
using shell::UIState;

ShopManager* ShopManager::instance = nullptr;

namespace {

// Persian for "please wait a little"; shown over the screen while the store is answering.
constexpr const char* kWaitText = "لطفا کمی صبر کنید";

// Accepts a gift kind as a number or as its name. An unknown kind throws, which makes
// LoadCatalogue report failure rather than sell a pack with a content left out.
GiftType GiftFromJson(const engine::Json& v) {
  if (v.is_number_integer()) {
    if (auto t = GiftTypeFromInt(v.get<long long>())) return *t;
    throw std::runtime_error("unknown gift kind " + v.dump());
  }
  std::string s = v.get<std::string>();
  // The names are compared for kinds 0 to 12, so a new GiftType beyond 12 needs this bound raised
  // before it can be read by name.
  for (int i = 0; i <= 12; ++i)
    if (s == GiftTypeName(static_cast<GiftType>(i))) return static_cast<GiftType>(i);
  throw std::runtime_error("unknown gift kind " + s);
}

// An absent grade means normal, while a misspelt one throws. GradeName is the reverse, and the two
// must list the same words or a saved pack will not read back.
ItemType GradeFromJson(const engine::Json& j, const char* key) {
  if (!j.contains(key)) return ItemType::normal;
  std::string s = j.at(key).get<std::string>();
  if (s == "normal") return ItemType::normal;
  if (s == "bronze") return ItemType::bronze;
  if (s == "silver") return ItemType::silver;
  if (s == "gold") return ItemType::gold;
  throw std::runtime_error(std::string("unknown card grade ") + s);
}
const char* GradeName(ItemType t) {
  switch (t) {
    case ItemType::bronze: return "bronze";
    case ItemType::silver: return "silver";
    case ItemType::gold: return "gold";
    default: return "normal";
  }
}

std::vector<ShopPack> PacksFromJson(const engine::Json& j, const char* key) {
  std::vector<ShopPack> packs;
  // An absent list gives an empty vector and is no error.
  if (j.contains(key))
    for (const auto& p : j.at(key)) packs.push_back(ShopManager::PackFromJson(p));
  return packs;
}

shell::UIManager* Ui() { return shell::UIManager::instance; }

// What the reward cards show of a pack, content by content.
std::vector<PackCard> Cards(const ShopPack& p) {
  // One card is made for each listed content, in the pack's own order. Discounts show their amount
  // and not their duration, a cosmetic counts as 1, and a kind without a case gets no card.
  std::vector<PackCard> cards;
  auto back = [](ItemType t) { return t; };
  for (GiftType g : p.giftsTypes) {
    switch (g) {
      case GiftType::GoldCoin: cards.push_back({g, p.coinAmount, back(p.coinType)}); break;
      case GiftType::magic: cards.push_back({g, p.magicAmount, back(p.magicType)}); break;
      case GiftType::bookPart: cards.push_back({g, p.bookPartAmount, back(p.bookType)}); break;
      case GiftType::MotherHint: cards.push_back({g, p.M_HintAmount, back(p.motherHintType)}); break;
      case GiftType::BabyHint: cards.push_back({g, p.B_HintAmount, back(p.babyHintType)}); break;
      case GiftType::HintDiscount: cards.push_back({g, p.HintDiscount, back(p.hintType)}); break;
      case GiftType::M_HintDiscount: cards.push_back({g, p.M_HintDiscount_Amount, back(p.motherHintType)}); break;
      case GiftType::B_HintDiscount: cards.push_back({g, p.B_HintDiscount_Amount, back(p.babyHintType)}); break;
      case GiftType::cosmetic: cards.push_back({g, 1, back(p.cosmeticType)}); break;
      default: break;
    }
  }
  return cards;
}
// Without a UI manager the state is None, so code that compares it with a real screen takes
// neither branch.
UIState State() { return Ui() ? Ui()->currentState : UIState::None; }

}  // namespace

ShopManager::ShopManager() {
  Answers("OpenGoldShop", [this] { OpenGoldShop(); });
  Answers("OpenCosmeticShop", [this] { OpenCosmeticShop(); });
}

void ShopManager::Awake() { instance = this; }
void ShopManager::OnDestroy() {
  // A newer instance may already have taken the pointer in its own Awake; it must not be cleared
  // then.
  if (instance == this) instance = nullptr;
}

// ---- catalogue ----

ShopPack ShopManager::PackFromJson(const engine::Json& j) {
  ShopPack p;
  // ID is the one required field: without it at() throws, while the other fields fall back to a
  // default.
  p.ID = j.at("ID").get<std::string>();
  p.packCost = j.value("packCost", 0);
  p.packName = j.value("packName", std::string());
  p.packActive = j.value("packActive", true);
  if (j.contains("giftsTypes"))
    for (const auto& g : j.at("giftsTypes")) p.giftsTypes.push_back(GiftFromJson(g));
  p.coinAmount = j.value("coinAmount", 0);
  p.coinType = GradeFromJson(j, "coinType");
  p.magicAmount = j.value("magicAmount", 0);
  p.magicType = GradeFromJson(j, "magicType");
  p.bookPartAmount = j.value("bookPartAmount", 0);
  p.bookType = GradeFromJson(j, "bookType");
  p.M_HintAmount = j.value("M_HintAmount", 0);
  p.M_HintDiscount_Amount = j.value("M_HintDiscount_Amount", 0);
  p.M_HintDiscount_Timer = j.value("M_HintDiscount_Timer", 0);
  p.motherHintType = GradeFromJson(j, "motherHintType");
  p.B_HintAmount = j.value("B_HintAmount", 0);
  p.B_HintDiscount_Amount = j.value("B_HintDiscount_Amount", 0);
  p.B_HintDiscount_Timer = j.value("B_HintDiscount_Timer", 0);
  p.babyHintType = GradeFromJson(j, "babyHintType");
  p.HintDiscount = j.value("HintDiscount", 0);
  p.HintDiscount_Timer = j.value("HintDiscount_Timer", 0);
  p.hintType = GradeFromJson(j, "hintType");
  p.cosmeticType = GradeFromJson(j, "cosmeticType");
  p.off = j.value("off", false);
  p.discount = j.value("discount", 0);
  p.offerTime = j.value("offerTime", 0);
  return p;
}

// Owed packs are stored in this form and read by PackFromJson in a later run, so a field added to
// one method must be added to the other, or it is lost when an interrupted purchase is granted.
engine::Json ShopManager::PackToJson(const ShopPack& p) {
  engine::Json j = engine::Json::object();
  j["ID"] = p.ID;
  j["packCost"] = p.packCost;
  j["packName"] = p.packName;
  j["packActive"] = p.packActive;
  j["giftsTypes"] = engine::Json::array();
  for (GiftType g : p.giftsTypes) j["giftsTypes"].push_back(GiftTypeName(g));
  j["coinAmount"] = p.coinAmount;
  j["coinType"] = GradeName(p.coinType);
  j["magicAmount"] = p.magicAmount;
  j["magicType"] = GradeName(p.magicType);
  j["bookPartAmount"] = p.bookPartAmount;
  j["bookType"] = GradeName(p.bookType);
  j["M_HintAmount"] = p.M_HintAmount;
  j["M_HintDiscount_Amount"] = p.M_HintDiscount_Amount;
  j["M_HintDiscount_Timer"] = p.M_HintDiscount_Timer;
  j["motherHintType"] = GradeName(p.motherHintType);
  j["B_HintAmount"] = p.B_HintAmount;
  j["B_HintDiscount_Amount"] = p.B_HintDiscount_Amount;
  j["B_HintDiscount_Timer"] = p.B_HintDiscount_Timer;
  j["babyHintType"] = GradeName(p.babyHintType);
  j["HintDiscount"] = p.HintDiscount;
  j["HintDiscount_Timer"] = p.HintDiscount_Timer;
  j["hintType"] = GradeName(p.hintType);
  j["cosmeticType"] = GradeName(p.cosmeticType);
  j["off"] = p.off;
  j["discount"] = p.discount;
  j["offerTime"] = p.offerTime;
  return j;
}

// Any malformed part ends in the catch and gives false. The offer and customer sections are
// applied only if those components are linked before the call.
bool ShopManager::LoadCatalogue(const std::string& jsonText) {
  try {
    engine::Json j = engine::Json::parse(jsonText);
    // The daily-offer variants head the shop catalogue, one per offer tile.
    offerPacks = PacksFromJson(j, "offerPacks");
    offerPacks_b = PacksFromJson(j, "offerPacks_b");
    // Putting the offers first gives offer tile i and shelf entry i the same index. With 3 offers
    // and 10 shop packs the shelf has 13 entries, and 0 to 2 are the offers.
    shopPacks = offerPacks;
    for (auto& p : PacksFromJson(j, "shopPacks")) shopPacks.push_back(std::move(p));
    // These are copies: changing packActive in offerPacks does not change the shelf's entry, so
    // code that hides an offer must set both.
    shopPacks_b = offerPacks_b;
    for (auto& p : PacksFromJson(j, "shopPacks_b")) shopPacks_b.push_back(std::move(p));
    bookPacks = PacksFromJson(j, "bookPacks");
    if (j.contains("vipPack")) vipPack = PackFromJson(j.at("vipPack"));
    if (offer) {
      offer->packIds = j.value("packIds", std::vector<std::string>{});
      offer->packIds_b = j.value("packIds_b", std::vector<std::string>{});
    }
    if (shopCostumer && j.contains("customerRankNames")) {
      auto names = j.at("customerRankNames").get<std::vector<std::string>>();
      // Stops at the shorter of the two lists, so extra names are ignored and ranks without a new
      // name keep their old one.
      for (size_t i = 0; i < names.size() && i < shopCostumer->customerRankNames.size(); ++i)
        shopCostumer->customerRankNames[i] = names[i];
    }
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Shop catalogue unreadable: ") + e.what());
    return false;
  }
}

std::vector<ShopPack>& ShopManager::Catalogue() { return core::GameManager::shop_test() ? shopPacks_b : shopPacks; }
std::vector<ShopPack>& ShopManager::OfferCatalogue() {
  return core::GameManager::shop_test() ? offerPacks_b : offerPacks;
}

// Searches both catalogues, so a purchase can be matched even if the chosen set has changed since.
// The pointer is into these lists and does not outlive a reload.
const ShopPack* ShopManager::FindPack(const std::string& id) const {
  for (const auto* list : {&shopPacks, &shopPacks_b, &offerPacks, &offerPacks_b, &bookPacks})
    for (const auto& p : *list)
      if (p.ID == id) return &p;
  // The empty-id check keeps a blank request from matching a vipPack that was never filled.
  if (vipPack.ID == id && !id.empty()) return &vipPack;
  return nullptr;
}

// ---- texts ----

std::string ShopManager::SetCost(const std::string& rawCost) {
  // Works on characters and places one comma before the last three: "50000" becomes "50,000", and
  // "900" is returned unchanged.
  if (rawCost.size() <= 3) return rawCost;
  return rawCost.substr(0, rawCost.size() - 3) + "," + rawCost.substr(rawCost.size() - 3);
}

std::string ShopManager::ClockText(int seconds) {
  // Wraps into one day, and adding 86400 brings a negative remainder back into range: 90061 gives
  // 3661, shown as 01:01:01, and -1 gives 23:59:59.
  int s = ((seconds % 86400) + 86400) % 86400;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

// The bonus is a percentage with its fraction cut off: 250 coins at credit 15 add 37.5, taken as
// 37, for 287 in all.
int ShopManager::CoinsWithCredit(int coinAmount, int credit) {
  float bonus = static_cast<float>(coinAmount) * static_cast<float>(credit) / 100.0f;
  return coinAmount + static_cast<int>(bonus);
}

// ---- start-up ----

void ShopManager::Init() {
  if (shopCostumer) shopCostumer->Init();
  // Stands when the remote settings are empty, unreadable or lack coin_to_offer. The value may
  // come as a number or as text, and text that is no number throws in stoi and lands in the catch.
  coinToOffer = 200;
  if (auto* gm = core::GameManager::instance) {
    try {
      engine::Json data = engine::Json::parse(gm->appConfig.data);
      const engine::Json& v = data.at("coin_to_offer");
      if (v.is_number_integer()) coinToOffer = v.get<int>();
      else if (v.is_string()) coinToOffer = std::stoi(v.get<std::string>());
    } catch (const std::exception&) {
      coinToOffer = 200;
    }
  }
  // Must come before ShopInitialize: it hides the offer packs and may start an offer, and the
  // shelves are then filled from the resulting flags.
  OfferInitialize();
  ShopInitialize();
  if (CosmeticManager::instance) CosmeticManager::instance->InitCosmeticShop();
  if (emojiShopInitialize) emojiShopInitialize();
  if (specialOffer) specialOffer->Init();
  // Left to the end because granting can call on the offer, the special offer and the customer
  // panel, which are set up above.
  GrantOwedFromLastRun();
}

void ShopManager::OfferInitialize() {
  uIOfferPack.clear();
  if (offerParents) {
    // The tiles set active in the scene (their popup itself is hidden until it opens).
    std::vector<UIShopPack*> tiles;
    offerParents->GetComponentsInChildren(tiles, true);
    // Tiles are chosen by their own active flag and then hidden further down, so a second run
    // would no longer find those it hid in the first.
    for (UIShopPack* t : tiles)
      if (t->gameObject().activeSelf()) uIOfferPack.push_back(t);
  }
  auto& offers = OfferCatalogue();
  for (size_t i = 0; i < uIOfferPack.size(); ++i) {
    if (i >= offers.size()) {
      engine::Log::Error("Shop: fewer offer packs than offer tiles");
      break;
    }
    uIOfferPack[i]->UI_ShopPackInit(offers[i]);
    // Hidden until AciveDeActivePackes shows the tile of the offer that was drawn.
    uIOfferPack[i]->gameObject().SetActive(false);
    offers[i].packActive = false;
  }
  // The offer variants on the shelves stay hidden until their offer runs.
  auto& shelf = Catalogue();
  for (size_t i = 0; i < uIOfferPack.size() && i < shelf.size(); ++i) shelf[i].packActive = false;
  auto* gm = core::GameManager::instance;
  // Without a story manager the season counts as 0, and the check below then starts no offer.
  int season = gm && gm->storyManager ? gm->storyManager->lastActiveSeason : 0;
  if (!engine::Prefs::GetString("showNewFeaturePopup", "").empty() && season >= 1 && offer) offer->Show();
}

void ShopManager::ShopInitialize() {
  auto& shelf = Catalogue();
  // Each parent is a separate shelf view of the same catalogue: its tile j shows pack j.
  for (engine::GameObject* p : shopsParens) {
    if (!p) continue;
    std::vector<UIShopPack*> tiles;
    // Inactive tiles are collected too. Leaving them out would shift the numbering, and tiles
    // would show the wrong packs.
    p->GetComponentsInChildren(tiles, true);
    for (size_t j = 0; j < tiles.size(); ++j) {
      if (j >= shelf.size()) {
        // With 12 packs and 14 tiles, tiles 12 and 13 are hidden here.
        engine::Log::Error("Shop: more tiles than packs");
        tiles[j]->gameObject().SetActive(false);
        continue;
      }
      tiles[j]->UI_ShopPackInit(shelf[j]);
    }
    // The running offer's tile on this shelf joins the countdown labels, so it shows the same
    // remaining time as the popup.
    int on = Offer::OfferOn;
    if (offer && on != -1 && on >= 0 && static_cast<size_t>(on) < tiles.size() && tiles[static_cast<size_t>(on)]->offTimerLbl)
      offer->offerTimers.push_back(tiles[static_cast<size_t>(on)]->offTimerLbl);
    // Done after the tiles are filled and the surplus ones hidden, so that the grid arranges the
    // final set.
    if (auto* grid = p->GetComponent<engine::ui::Grid>()) grid->Reposition();
  }
  if (shelvesLaidOut) shelvesLaidOut();
}

// ---- the two shops ----

void ShopManager::OpenGoldShop() {
  auto* ui = Ui();
  // On the main menu the shop is a page of its own, so open popups are closed, the pager is moved
  // and any online room is left. In other states the shop opens as a popup over the current
  // screen.
  if (State() == UIState::MainMenu && ui) {
    if (ui->popupManager)
      while (ui->popupManager->count() > 0) ui->popupManager->ClosePopup(true);
    if (ui->mainMenu)
      if (auto* pager = ui->mainMenu->GetComponentInChildren<shell::ScrollMenu>(true)) pager->SwitchToPage({-1, -1});
    if (coinShop) coinShop->SetActive(true);
    if (cosmeticShop) cosmeticShop->SetActive(false);
    ui->ports.online().LeaveRoom();
  } else {
    engine::platform::AnalyticsLog::Design("IngameShop_Enter");
    if (ui && ui->popupManager) ui->popupManager->OpenPopup(PopupType::ingameShop);
  }
}

void ShopManager::OpenCosmeticShop() {
  if (auto* gm = core::GameManager::instance)
    if (gm->audioManager) gm->audioManager->PlayNormalSoundeffects(gm->audioManager->playButtonSoundClickeed);
  if (coinShop) coinShop->SetActive(false);
  if (cosmeticShop) cosmeticShop->SetActive(true);
}

// Marks the tab and then opens the matching shop, so the highlight and the content change
// together.
void ShopManager::ChangeShop(bool coin_shop) {
  if (uiTab) uiTab->SelectTab(coin_shop ? "coin_shop" : "cosmetic_shop");
  if (coin_shop) OpenGoldShop();
  else OpenCosmeticShop();
}

// ---- choosing and granting ----

void ShopManager::WaitOverlay(bool on) {
  auto* ads = AdsManager::instance;
  if (!ads) return;
  if (on) ads->SetBackGroundOn(kWaitText, PopupType::ads);
  else ads->SetBackGroundOff();
}

void ShopManager::BuyShopPack(const ShopPack& shopack, const std::string& /*costTxt*/) {
  try {
    std::string pending = packID;
    // An unfinished purchase is logged but does not block the new one; its answer can still be
    // matched through chosen_.
    if (!pending.empty()) engine::Log::Error("Another purchase in progress: " + pending);
    WaitOverlay(true);
    packID = shopack.ID;
    // A copy, since the caller's pack may change or go away before the store answers.
    packToBuy = shopack;
    chosen_[shopack.ID] = shopack;  // the store names the product only
    // The listener and the three fields above must be set before Buy: the desktop store answers
    // inside that call, and packToBuy may already be reset when it returns.
    ListenToStore();
    Purchase::Current().Buy(shopack.ID);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("BuyShopPack: ") + e.what());
    // Also reached by an exception from Buy; without this the wait overlay would stay on the
    // screen.
    packID = "";
    WaitOverlay(false);
  }
}

void ShopManager::ListenToStore() {
  auto alive = lifetime();
  // The store can outlive this component, so the listener checks the lifetime before it calls in.
  Purchase::Current().SetListener([this, alive](const Purchase::Record& r) {
    if (!alive.expired()) OnStoreAnswer(r);
  });
}

const ShopPack* ShopManager::Product(const std::string& productId) const {
  // The pack as it was chosen comes first, since its contents may differ from the catalogue's.
  // After a restart chosen_ is empty and the catalogue answers instead.
  auto it = chosen_.find(productId);
  return it != chosen_.end() ? &it->second : FindPack(productId);
}

void ShopManager::OnStoreAnswer(const Purchase::Record& r) {
  // An answer may concern an earlier choice. Only the pack now being bought may clear the pending
  // fields and the overlay.
  const bool current = packToBuy && packToBuy->ID == r.productId;
  if (!r.approved) {
    engine::Log::Error("Purchase of " + r.productId + " not approved: " + r.error);
    if (current) {
      packID = "";
      packToBuy.reset();
      WaitOverlay(false);
    }
    return;
  }
  // Checked first, because a granted purchase is no longer on the owed list and would otherwise be
  // written down and granted again.
  if (WasGranted(r.purchaseToken)) {
    // The store's second word on a purchase granted already: it only wants its acknowledgement.
    engine::Log::Info("Shop: " + r.productId + " was granted already (" + r.purchaseToken + ")");
    Purchase::Current().Acknowledge(r.purchaseToken);
    return;
  }
  if (IsOwed(r.purchaseToken)) return;  // its cards show or wait their turn
  const ShopPack* pack = Product(r.productId);
  if (!pack) {
    // Left unacknowledged: the store lists it again at the next start, for a version that
    // knows the product.
    engine::Log::Error("Shop: the store approved an unknown product " + r.productId);
    if (current) {
      packID = "";
      packToBuy.reset();
      WaitOverlay(false);
    }
    return;
  }
  EndPurchase(*pack, r.purchaseToken);
}

void ShopManager::EndPurchase(const ShopPack& approved, const std::string& purchaseToken) {
  const std::string itemId = approved.ID;
  try {
    // A copy, because approved can point into the catalogue, whose flags OfferTimer changes a few
    // lines below.
    ShopPack pack = approved;
    // Written down before anything is reported: the goods come at the next start if this run
    // ends before they are granted.
    AddOwed(pack, purchaseToken);
    // An ID containing "OffPack" marks a daily offer pack: buying it ends the offer at once and
    // puts the regular pack back on the shelf.
    if (pack.ID.find("OffPack") != std::string::npos && offer) offer->OfferTimer();
    if (specialOffer && specialOffer->offerPack.ID == pack.ID) specialOffer->SpecialSoald();
    WaitOverlay(false);
    engine::platform::AnalyticsLog::Business("USD", pack.packCost * 100, "NuvekCoin", pack.ID, "ShopPurchase");
    // Read before GetBoughtItem, which may add coins immediately; the report is meant to show the
    // balance at the time of purchase.
    int coinsBefore = core::GameManager::goldCoin;
    engine::platform::AnalyticsLog::Design("Shopping:" + puzzle::StoryManager::GetLevelName(core::GameManager::lastLevel + 1) + ":" + pack.ID +
                         ":" + std::to_string(coinsBefore));
    // May return before the goods are given, since the reward cards call Grant later.
    GetBoughtItem(pack, purchaseToken);
    services::NuvekServices::social().Transaction(purchaseToken, itemId, pack.coinAmount);
    // The choice being completed is over; a late answer for an earlier one leaves it be.
    if (packToBuy && packToBuy->ID == itemId) {
      packToBuy.reset();
      packID = "";
    }
    engine::Log::Info("Purchas successful : Done  " + itemId);
  } catch (const std::exception& e) {
    // An owed entry already written and not yet crossed off survives the exception, and
    // GrantOwedFromLastRun picks it up at the next start.
    engine::Log::Error(std::string("EndPurchase: ") + e.what());
    packID = "";
    WaitOverlay(false);
  }
}

void ShopManager::GetBoughtItem(const ShopPack& pack, const std::string& purchaseToken) {
  // This product has no reward cards: it is activated here directly, under the same owed check and
  // transaction that Grant uses.
  if (pack.ID == "Gift_Hall") {
    {
      engine::Prefs::Transaction together;
      if (!CrossOffOwed(purchaseToken)) return;
      if (activateGiftHallVIP) activateGiftHallVIP();
      UIShopCostumer::AddPurchase(pack.packCost);
      if (shopCostumer) shopCostumer->InitCustomer();
    }
    // Placed outside the block so that the transaction has ended before the store is told to
    // forget the purchase.
    Purchase::Current().Acknowledge(purchaseToken);
    if (auto* gm = core::GameManager::instance) gm->SaveOnline();
    return;
  }
  auto alive = lifetime();
  // Pack and token are captured by value because the cards may call this long after GetBoughtItem
  // has returned. If the shop is gone by then nothing is given and the entry stays owed.
  auto grant = [this, alive, pack, purchaseToken] {
    if (!alive.expired()) Grant(pack, purchaseToken);
  };
  // The goods wait for whichever display is available: the installed showCards hook, then the
  // loot-box popup. With neither, they are granted at once.
  if (showCards) showCards(pack, grant);
  else if (GiftsScr::instance && GiftsScr::instance->lootBoxPopup) GiftsScr::instance->lootBoxPopup->InitShopPop(Cards(pack), grant);
  else grant();
}

void ShopManager::Grant(const ShopPack& pack, const std::string& purchaseToken) {
  auto* gm = core::GameManager::instance;
  puzzle::WordPuzzleManager* wpm = gm ? gm->wordPuzzleManager : nullptr;
  GiftsScr* gifts = GiftsScr::instance;
  {
    // The goods and the owed mark change together: a run that ends in between keeps the
    // pack owed and none of its goods.
    engine::Prefs::Transaction together;
    // Crossing off comes first and serves as the gate: if the cards call back twice, the second
    // call finds no entry and stops here.
    if (!CrossOffOwed(purchaseToken)) {
      engine::Log::Error("Shop: " + pack.ID + " is not owed (granted already); nothing is given");
      return;
    }
    for (GiftType g : pack.giftsTypes) {
      switch (g) {
        case GiftType::GoldCoin: {
          // The customer's credit raises the coins above the pack's own amount, and both the
          // analytics and the running total count the raised number.
          int n = CoinsWithCredit(pack.coinAmount, customerCredit);
          if (gm) gm->AddGoldCoin(n);
          engine::platform::AnalyticsLog::Resource(true, "Coin", n, "Shop", pack.ID);
          core::GameManager::source_shop_coin += n;
          break;
        }
        case GiftType::MotherHint:
          if (puzzle::MotherTuti* bird = wpm ? wpm->motherTuti : nullptr) bird->AddMotherHint(pack.M_HintAmount);
          break;
        case GiftType::BabyHint:
          if (puzzle::BabyTuti* bird = wpm ? wpm->babyTuti : nullptr) bird->AddBabyHint(pack.B_HintAmount);
          break;
        case GiftType::HintDiscount:
          // The duration goes first and the amount second, in all three discount calls.
          if (gifts) gifts->Init_HintDiscount(pack.HintDiscount_Timer, pack.HintDiscount);
          break;
        case GiftType::M_HintDiscount:
          if (gifts) gifts->Init_M_HintDiscount(pack.M_HintDiscount_Timer, pack.M_HintDiscount_Amount);
          break;
        case GiftType::B_HintDiscount:
          if (gifts) gifts->Init_B_HintDiscount(pack.B_HintDiscount_Timer, pack.B_HintDiscount_Amount);
          break;
        case GiftType::bookPart:
          if (gm && gm->storyManager) gm->storyManager->BuyBookPart(pack.bookPartAmount);
          if (auto* ui = Ui()) ui->UpdateBookProgress();
          // On the level page the story is shown straight away; on the main menu only the bookShop
          // flag is raised.
          if (State() == UIState::levelPage && gm && gm->storyManager) gm->storyManager->ShowActiveSeasonStory();
          else if (State() == UIState::MainMenu) bookShop = true;
          break;
        case GiftType::magic:
          if (gm) gm->AddMagic(pack.magicAmount);
          core::GameManager::source_shop_magic += pack.magicAmount;
          engine::platform::AnalyticsLog::Resource(true, "Magic", pack.magicAmount, "Shop", pack.ID);
          break;
        default: break;  // a cosmetic only shows on its card
      }
    }
    // The purchase is recorded before the customer panel is refreshed, and still inside the
    // transaction, so goods and spending are saved together.
    UIShopCostumer::AddPurchase(pack.packCost);
    if (shopCostumer) shopCostumer->InitCustomer();
  }
  // Told only after the transaction has closed. If the run ends just before this line, the store
  // lists the purchase again and OnStoreAnswer merely acknowledges it; the reverse order could
  // lose the goods.
  Purchase::Current().Acknowledge(purchaseToken);
  if (auto* ui = Ui(); ui && ui->popupManager) {
    // Up to two popups are closed: the top one first, then a noMoney popup if that is what lay
    // underneath, as the player has now bought something.
    if ((State() == UIState::InGame || State() == UIState::MainMenu) && ui->popupManager->count() > 0)
      ui->popupManager->ClosePopup(true);
    if (ui->popupManager->count() > 0 && ui->popupManager->topType() == PopupType::noMoney)
      ui->popupManager->ClosePopup(true);
  }
  if (gm) gm->SaveOnline();
}

// ---- what is owed ----

engine::Json ShopManager::Owed() {
  std::string text = engine::Prefs::GetString(kOwedKey, "");
  if (text.empty()) return engine::Json::array();
  // The false argument makes the parser return a discarded value on bad text instead of throwing.
  engine::Json list = engine::Json::parse(text, nullptr, false);
  if (list.is_discarded() || !list.is_array()) {
    // Set aside for a later look rather than overwritten by the next purchase.
    engine::Log::Error("Shop: the owed packs are unreadable, set aside: " + text);
    engine::Prefs::SetString(std::string(kOwedKey) + "Unreadable", text);
    engine::Prefs::DeleteKey(kOwedKey);
    return engine::Json::array();
  }
  return list;
}

// Stores the whole pack and not just its ID, so it can be granted later even if the catalogue has
// changed or no longer has it.
void ShopManager::AddOwed(const ShopPack& pack, const std::string& purchaseToken) {
  engine::Json entry = engine::Json::object();
  entry["token"] = purchaseToken;
  entry["pack"] = PackToJson(pack);
  AppendOwed(entry);
}

// Does not look for duplicates; OnStoreAnswer asks IsOwed first so that one token is not written
// twice.
void ShopManager::AppendOwed(const engine::Json& entry) {
  engine::Json list = Owed();
  list.push_back(entry);
  engine::Prefs::SetString(kOwedKey, list.dump());
}

// Writes a prize down and returns its token, which the caller needs to cross the entry off once
// the prize is given. Entries with "gift" share the list with entries that hold a "pack".
std::string ShopManager::OweGift(const std::string& from, const Gift& gift) {
  // Unique across runs: a token left owed by a killed run must not meet its twin.
  static std::mt19937_64 random{std::random_device{}()};
  static unsigned count = 0;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
  // The counter separates two prizes made in the same millisecond, while the time and the random
  // part separate runs, as the counter starts again at 1 in each.
  const std::string token = "gift-" + from + "-" + std::to_string(ms) + "-" + std::to_string(++count) + "-" +
                            std::to_string(random() % 1000000);
  engine::Json entry = engine::Json::object();
  entry["token"] = token;
  entry["from"] = from;
  entry["gift"] = gift.ToJson();
  AppendOwed(entry);
  return token;
}

// True only when the token was on the list and has now been taken off, so callers must grant
// nothing on false. With remember off, the token is not added to the granted list.
bool ShopManager::CrossOffOwed(const std::string& purchaseToken, bool remember) {
  engine::Json list = Owed();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!it->is_object() || it->value("token", std::string()) != purchaseToken) continue;
    // Erasing makes the iterator invalid, which is fine here because each path below returns
    // without going round the loop again.
    list.erase(it);
    if (list.empty()) engine::Prefs::DeleteKey(kOwedKey);
    else engine::Prefs::SetString(kOwedKey, list.dump());
    if (!remember) return true;
    // Remembered, so that the store's second word on this purchase grants nothing.
    engine::Json granted = engine::Json::parse(engine::Prefs::GetString(kGrantedKey, "[]"), nullptr, false);
    // An unreadable granted list is replaced by an empty one, so that this token can still be
    // recorded.
    if (!granted.is_array()) granted = engine::Json::array();
    granted.push_back(purchaseToken);
    // Bounds the stored text: when the 65th token is added, the oldest is dropped from the front.
    constexpr size_t kKept = 64;
    while (granted.size() > kKept) granted.erase(granted.begin());
    engine::Prefs::SetString(kGrantedKey, granted.dump());
    return true;
  }
  return false;
}

// True from the moment EndPurchase writes the pack down until Grant crosses it off, including the
// time its cards are on screen.
bool ShopManager::IsOwed(const std::string& purchaseToken) {
  for (const auto& e : Owed())
    if (e.is_object() && e.value("token", std::string()) == purchaseToken) return true;
  return false;
}

bool ShopManager::WasGranted(const std::string& purchaseToken) {
  engine::Json granted = engine::Json::parse(engine::Prefs::GetString(kGrantedKey, "[]"), nullptr, false);
  // Unreadable history counts as not granted.
  if (!granted.is_array()) return false;
  for (const auto& t : granted)
    if (t.is_string() && t.get<std::string>() == purchaseToken) return true;
  return false;
}

void ShopManager::GrantOwedFromLastRun() {
  // A pack written down by an earlier version of the game, one at a time.
  std::string legacy = engine::Prefs::GetString("packPending", "");
  if (!legacy.empty()) {
    try {
      // The new entry and the removal of the old key are saved together; otherwise a run ending
      // between them could leave the pack in both places or in neither.
      engine::Prefs::Transaction together;
      // The old form had no token, so one is made from the list's length: with 2 entries already
      // owed it is "pending-2".
      AddOwed(PackFromJson(engine::Json::parse(legacy)), "pending-" + std::to_string(Owed().size()));
      engine::Prefs::DeleteKey("packPending");
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Shop: the pending pack is unreadable: ") + e.what());
    }
  }
  // Loops over a copy, so grants that cross entries off during the loop do not disturb it.
  for (const auto& entry : Owed()) {
    try {
      if (entry.is_object() && entry.contains("gift")) {
        ShowOwedGift(entry);
        continue;
      }
      ShopPack pack = PackFromJson(entry.at("pack"));
      std::string token = entry.at("token").get<std::string>();
      engine::Log::Info("Shop: granting " + pack.ID + ", bought in the last run");
      GetBoughtItem(pack, token);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Shop: an owed pack is unreadable, kept: ") + e.what() + " " + entry.dump());
    }
  }
  // Purchases the store approved while no run could hear it, or granted and not acknowledged.
  ListenToStore();
  auto alive = lifetime();
  // Asked after the owed loop, so packs whose cards are still waiting are recognised by IsOwed and
  // skipped, and those granted a moment ago are only acknowledged.
  Purchase::Current().QueryUnacknowledged([this, alive](const std::vector<Purchase::Record>& records) {
    if (alive.expired()) return;
    for (const auto& r : records) OnStoreAnswer(r);
  });
}

// Sends the prize back to the part that gave it, along with its token. The entry is not crossed
// off here, and a malformed one throws to the caller's catch and is kept.
void ShopManager::ShowOwedGift(const engine::Json& entry) {
  const std::string token = entry.at("token").get<std::string>();
  const std::string from = entry.value("from", std::string());
  const Gift gift = Gift::FromJson(entry.at("gift"));
  engine::Log::Info("Shop: showing a " + from + " prize owed from the last run");
  if (from == kFromWheel && DailyGiftScr::instance) {
    DailyGiftScr::instance->ShowPrize(gift, token);
  } else if (from == kFromHiddenWords && GiftsScr::instance) {
    // The prize is captured by value, and the game manager is looked up only when the callback
    // runs, since either could be gone by then.
    GiftsScr::instance->ShowOwed(gift, token, [gift] {
      if (auto* gm = core::GameManager::instance)
        gm->GrantHidenWordGift(static_cast<int>(gift.giftType), gift.amount, gift.timer);
    });
  } else {
    // Kept for a version that knows where it came from.
    engine::Log::Error("Shop: an owed prize from an unknown part, kept: " + entry.dump());
  }
}

}  // namespace economy
