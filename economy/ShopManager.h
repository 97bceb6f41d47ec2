// The shop: the pack catalogues, the pack tiles, price texts, the switch between the coin shop
// and the wardrobe, and the path from choosing a pack to holding its goods. A chosen pack is
// paid through the store (Purchase), shown on reward cards and granted item by item when the
// cards leave the screen. Every paid pack is written down as owed ("packsOwed", in the order
// paid) before anything is reported, and crossed off in the same store transaction that puts
// its goods in: a run that ends while cards show, or in the middle of a grant, shows and grants
// them at the next start, once. Main thread only.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/Gift.h"
#include "economy/LocalPref.h"
#include "economy/Purchase.h"
#include "economy/ShopPack.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace engine {
class GameObject;
}
namespace shell {
class UITab;
}

namespace economy {

class UIShopPack;
class UIShopCostumer;
class Offer;
class SpecialOffer;
class LastOffer;

class ShopManager : public engine::Component {
 public:
  static ShopManager* instance;

  // ---- set in the scene ----
  UIShopCostumer* shopCostumer = nullptr;
  int coinToOffer = 100;  // the daily-offer popup opens only below this many coins
  Offer* offer = nullptr;
  SpecialOffer* specialOffer = nullptr;
  std::vector<ShopPack> offerPacks, offerPacks_b;  // the daily-offer popup's packs
  engine::GameObject* offerParents = nullptr;
  shell::UITab* uiTab = nullptr;  // "coin_shop", "cosmetic_shop"
  engine::GameObject* coinShop = nullptr;
  engine::GameObject* cosmeticShop = nullptr;
  std::vector<ShopPack> shopPacks, shopPacks_b;  // the daily-offer variants first
  std::vector<engine::GameObject*> shopsParens;
  LastOffer* lastOffer = nullptr;
  std::vector<UIShopPack*> uIOfferPack;
  bool bookShop = false;  // book parts came while the main menu showed
  std::vector<ShopPack> bookPacks;  // the story page's book packs (not on the shelves)
  ShopPack vipPack;                 // the gift hall's VIP pass ("Gift_Hall")

  // Shows a pack's reward cards and runs onClose when the player closes them. The reward
  // popup fills it; without one the goods are granted at once.
  std::function<void(const ShopPack& pack, std::function<void()> onClose)> showCards;
  // The gift hall's VIP pass (the game's composition fills it).
  std::function<void()> activateGiftHallVIP;
  // Fills the shop's emoji section (the online mode's emoji manager answers it).
  std::function<void()> emojiShopInitialize;
  // Runs after ShopInitialize has laid the shelves out (the page keeps its section scroll).
  std::function<void()> shelvesLaidOut;

  // ---- stored, written directly ----
  static constexpr LocalInt customerCredit{"customerCredit", 0};
  static constexpr LocalString packID{"packID", ""};
  // The packs paid and not yet granted, oldest first: [{"token": ..., "pack": {...}}].
  static constexpr const char* kOwedKey = "packsOwed";
  // Tokens of the latest granted purchases: a store that reports one again grants nothing.
  static constexpr const char* kGrantedKey = "packsGranted";
  // Single-card prizes share the owed list, as {"token": ..., "from": ..., "gift": {...}}: the
  // wheel's (written down with the spin that won it) and the hidden-word loot box's (when its
  // card shows). At the next start the part named in "from" shows and grants them again.
  static constexpr const char* kFromWheel = "wheel";
  static constexpr const char* kFromHiddenWords = "hiddenWords";
  // Writes `gift` down as owed; returns its token. The caller's transaction holds whatever paid for it.
  static std::string OweGift(const std::string& from, const Gift& gift);
  // Crosses `token` off the owed list (false when it was not owed). A purchase's token is
  // remembered as granted; a prize's (remember false) is not.
  static bool CrossOffOwed(const std::string& token, bool remember = true);

  ShopManager();
  void Awake() override;
  void OnDestroy() override;

  void Init();
  void ShopInitialize();
  void OpenGoldShop();
  void OpenCosmeticShop();
  void ChangeShop(bool coin_shop);
  void BuyShopPack(const ShopPack& shopack, const std::string& costTxt);

  // The catalogue and the offer catalogue of the player's shop group.
  std::vector<ShopPack>& Catalogue();
  std::vector<ShopPack>& OfferCatalogue();
  // A pack of any list by ID (catalogues, offers, book packs, the VIP pass); null when none.
  const ShopPack* FindPack(const std::string& id) const;

  // Reads the catalogue resource's JSON; false (and a log line) when it is unusable.
  bool LoadCatalogue(const std::string& jsonText);
  static ShopPack PackFromJson(const engine::Json& j);
  static engine::Json PackToJson(const ShopPack& pack);

  // "1000" -> "1,000": one comma before the last three characters of a longer text.
  static std::string SetCost(const std::string& rawCost);
  // Seconds as "HH:mm:ss" of a time of day (24 hours and more wrap around).
  static std::string ClockText(int seconds);
  // Coins of a pack with the customer bonus: the whole part of amount x credit / 100, in
  // single precision, added.
  static int CoinsWithCredit(int coinAmount, int credit);

  std::optional<ShopPack> packToBuy;

 private:
  void ListenToStore();
  void OnStoreAnswer(const Purchase::Record& record);
  // The pack of a product: one chosen in this run, else the catalogues'.
  const ShopPack* Product(const std::string& productId) const;
  void EndPurchase(const ShopPack& pack, const std::string& purchaseToken);
  void GetBoughtItem(const ShopPack& pack, const std::string& purchaseToken);
  void Grant(const ShopPack& pack, const std::string& purchaseToken);
  void GrantOwedFromLastRun();
  // The owed list: read, add one, cross one off (false when it was not owed).
  static engine::Json Owed();
  static void AddOwed(const ShopPack& pack, const std::string& purchaseToken);
  static void AppendOwed(const engine::Json& entry);
  void ShowOwedGift(const engine::Json& entry);
  static bool WasGranted(const std::string& purchaseToken);
  static bool IsOwed(const std::string& purchaseToken);
  std::map<std::string, ShopPack> chosen_;
  void OfferInitialize();
  void WaitOverlay(bool on);
};

}  // namespace economy
