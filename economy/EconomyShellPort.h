// The economy's answers to the shell's port. Each of the economy's scene parts hands in what it
// built (EconomyShellPort::In registers the port with the scene's first part); a call whose
// part is missing, or whose objects are gone, does what a game without that part would do.
#pragma once
#include <memory>

#include "shell/EconomyPort.h"

namespace engine {
class GameObject;
}
namespace shell {
struct GameSceneContext;
}

namespace economy {

class AdsManager;
class CharacterManager;
class CosmeticManager;
class FreeCoin;
class GiftsScr;
class InviteRewards;
class LastOffer;
class ShopManager;

class EconomyShellPort : public shell::EconomyPort {
 public:
  // The scene's economy port, registered on first use; null for a scene with no screens.
  static EconomyShellPort* In(shell::GameSceneContext& context);

  // What each scene part built; `alive` is the part's main component's lifetime.
  struct GiftsPart {
    GiftsScr* gifts = nullptr;
    std::weak_ptr<const void> alive;
  } giftsPart;
  struct AdsPart {
    AdsManager* ads = nullptr;
    std::weak_ptr<const void> alive;
  } adsPart;
  struct FreeCoinPart {
    FreeCoin* page = nullptr;
    InviteRewards* invites = nullptr;
    engine::GameObject* videoRow = nullptr;  // the free-coin page's video row
    std::weak_ptr<const void> alive;
  } freeCoinPart;
  struct ShopPart {
    ShopManager* shop = nullptr;
    CharacterManager* characters = nullptr;
    CosmeticManager* wardrobe = nullptr;
    LastOffer* lastOffer = nullptr;
    std::weak_ptr<const void> alive;
  } shopPart;

  void AdsInit() override;
  void ShopInit() override;
  void GiftsUI_Init() override;
  void ChangeShop(shell::ShopKind shop) override;
  bool bookShop() const override;
  void clearBookShop() override;
  void SetLastOfferAdTimer(bool on) override;
  void SetLastOfferAdTimerText(const std::string& text) override;
  void ReplaceCharacter() override;
  void RedressCharacter() override;
  void CosmeticSave() override;
  void ShowInvitePopup() override;
  void ShowInviteReward(int invited) override;
  int invitedGiftAmount() const override;
  void ShareInviteCode(shell::InviteFrom from) override;
  std::optional<puzzle::Gift> GetGift() override;
  void ShowLootBox(const puzzle::Gift& gift, std::function<void()> onClose) override;
  void InitHintDiscount(puzzle::GiftType kind, int seconds, int percent) override;
  void GrantGift(const puzzle::Gift& gift) override;
  void ShowSeasonGift(const puzzle::Gift& gift) override;
  bool StartAd(shell::AdZone zone) override;
  void SetAdButtonsActive(bool active) override;
  bool StartAdFor(shell::AdZone zone, std::function<void(bool completed)> done) override;
  void CheckAds() override;
  void ShowAllScreenAd(bool force) override;
  void ShowNativeSmallBanner(bool show) override;
  void ToggleShowBanner(bool show) override;

 private:
  // The part's objects while they exist (its main pointer null otherwise).
  GiftsScr* Gifts() const;
  AdsManager* Ads() const;
  const FreeCoinPart* FreeCoins() const;
  const ShopPart* Shop() const;
};

}  // namespace economy
