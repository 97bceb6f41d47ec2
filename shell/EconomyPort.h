// What the shell, the hub, the level's host and the later subsystems ask of the economy: the
// shop, the wardrobe and the character, the invite popups, loot-box gifts and hint discounts,
// and the ads. The economy implements it once (economy/EconomyShellPort.cpp) and registers it
// from its scene parts; these bodies are a game without the economy: nothing opens, nothing is
// drawn or granted, no ad plays.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "puzzle/GameplayHost.h"

namespace shell {

// The shop's two tabs.
enum class ShopKind { Cosmetics = 0, Coins = 1 };

// The rewarded-video zones (their numbers are the ad settings' zone numbers).
enum class AdZone { Coins = 0, DoubleCoins = 1, Magic = 2, Wheel = 3 };

// Where an invite popup is asked for (the analytics event and the popup differ).
enum class InviteFrom { FreeCoin = 0, SeasonEnd = 1, StoryBook = 2 };

class EconomyPort {
 public:
  virtual ~EconomyPort() = default;

  // ---- the hub's start ----
  virtual void AdsInit() {}
  virtual void ShopInit() {}
  virtual void GiftsUI_Init() {}

  // ---- the shop ----
  virtual void ChangeShop(ShopKind shop) {}
  // The story book's pack was bought (the play button opens the book); cleared once seen.
  virtual bool bookShop() const { return false; }
  virtual void clearBookShop() {}
  // The last offer's greyed ad look while the video limit runs, and its countdown.
  virtual void SetLastOfferAdTimer(bool on) {}
  virtual void SetLastOfferAdTimerText(const std::string& text) {}

  // ---- the character and the wardrobe ----
  virtual void ReplaceCharacter() {}
  // Equips the parts, refreshes the wardrobe, re-places the character.
  virtual void RedressCharacter() {}
  virtual void CosmeticSave() {}

  // ---- invites ----
  virtual void ShowInvitePopup() {}
  virtual void ShowInviteReward(int invited) {}
  virtual int invitedGiftAmount() const { return 0; }
  virtual void ShareInviteCode(InviteFrom from) {}

  // ---- gifts ----
  // A drawn loot-box gift; none without the economy (each caller has its own fallback).
  virtual std::optional<puzzle::Gift> GetGift() { return std::nullopt; }
  // Shows the hidden-word loot box's card; `onClose` runs when it leaves (at once without one).
  virtual void ShowLootBox(const puzzle::Gift& gift, std::function<void()> onClose) {
    if (onClose) onClose();
  }
  // A hint discount of `kind` (the three discount kinds) for `seconds` at `percent`.
  virtual void InitHintDiscount(puzzle::GiftType kind, int seconds, int percent) {}
  // Bird hints, discounts, book parts, spins, points.
  virtual void GrantGift(const puzzle::Gift& gift) {}
  // The season-change card (already granted).
  virtual void ShowSeasonGift(const puzzle::Gift& gift) {}

  // ---- ads ----
  // A rewarded video of `zone`; false: there are no ads (the caller tells the player itself).
  virtual bool StartAd(AdZone zone) { return false; }
  // The free-coin page's video row (shown from the ads' level on).
  virtual void SetAdButtonsActive(bool active) {}
  // The level's rewarded video, reporting whether it paid; false: no ads to ask (`done` is not
  // called, the caller plays its own).
  virtual bool StartAdFor(AdZone zone, std::function<void(bool completed)> done) { return false; }
  // The level-start check, the interstitial rule, the small native panel, the standard banner.
  virtual void CheckAds() {}
  virtual void ShowAllScreenAd(bool force) {}
  virtual void ShowNativeSmallBanner(bool show) {}
  virtual void ToggleShowBanner(bool show) {}
};

}  // namespace shell
