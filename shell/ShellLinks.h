// What the shell and the hub call in the subsystems built after them (economy, competitions,
// online, analytics; level play they call directly). Each subsystem fills its slots when its
// objects are created; an empty slot does what a game without that subsystem would do
// (nothing, or the neutral answer). Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace shell {

struct ShellLinks {
  static ShellLinks& Get();
  static void Reset();  // tests

  // ---- economy ----
  std::function<void()> AdsInit;
  std::function<void()> ShopInit;
  std::function<void()> GiftsUI_Init;
  std::function<void(bool active)> SetAdButtonsActive;
  std::function<void(int zone)> StartAd;
  std::function<void(int shop)> ChangeShop;
  std::function<bool()> bookShop;
  std::function<void()> clearBookShop;
  std::function<void()> ReplaceCharacter;
  std::function<void()> RedressCharacter;  // equip parts, refresh the wardrobe, re-place
  std::function<void()> CosmeticSave;
  std::function<void()> ShowInvitePopup;
  std::function<void(int invited)> ShowInviteReward;
  std::function<int()> invitedGiftAmount;
  // A drawn loot-box gift: id, type, amount, timer, chance.
  struct Gift {
    std::string id;
    int giftType = 0;
    int amount = 0;
    int timer = 0;
    int chanceOfappearance = 0;
  };
  std::function<Gift()> GetGift;
  std::function<void(const Gift& gift, std::function<void()> onClose)> ShowLootBox;
  std::function<void(int kind, int seconds, int percent)> InitHintDiscount;  // kinds 4, 5, 6
  std::function<void(const Gift& gift)> GrantGift;       // bird hints, discounts, book parts, spins, points
  std::function<void(const Gift& gift)> ShowSeasonGift;  // the season-change card (already granted)
  // The level's ads: a rewarded video of `zone` reporting whether it paid, the level-start
  // check, the interstitial rule, the small native panel, the standard banner.
  std::function<void(int zone, std::function<void(bool completed)> done)> StartAdFor;
  std::function<void()> CheckAds;
  std::function<void(bool force)> ShowAllScreenAd;
  std::function<void(bool show)> ShowNativeSmallBanner;
  std::function<void(bool show)> ToggleShowBanner;
  std::function<void(int zone)> ShareInviteCode;  // the invite popup of a zone (2: the story book)
  std::function<void(bool on)> SetLastOfferAdTimer;  // the last offer's greyed ad look
  std::function<void(const std::string& text)> SetLastOfferAdTimerText;

  // ---- competitions ----
  std::function<void()> ChallengeInit;
  std::function<void()> CheckChallenges;
  std::function<int()> challengeIndex;  // -1: none runs
  std::function<int()> giftHullIndex;
  std::function<bool()> vipPanelOpen;
  std::function<void()> CloseVIP;
  std::function<bool()> bookReward;
  std::function<void()> clearBookReward;
  std::function<void(const std::string& key, int amount)> CheckChallengeWinConditions;
  std::function<void(int points)> CheckGiftHallCondition;
  std::function<int(const std::string& activity)> GiftHallAddPoint;  // points awarded, -1: none
  // The win panel's gift-hall points: shown (`done` when they have been; unset: at once), hidden.
  std::function<void(int points, std::function<void()> done)> UpdateGiftHallPoint;
  std::function<void()> HideGiftHallPoint;
  std::function<void(bool animate)> UpdateCrosswordButtonUI;
  std::function<void()> GetLeaderboardDailyDeposit;
  std::function<void()> DailyPanelInit;
  std::function<int()> dailyEnableLevelIndex;
  std::function<void(bool enabled)> EnableCrosswordButton;
  std::function<void()> CreatCrosswords;
  std::function<void()> DailyCrosswordLastHourNotif;
  std::function<void()> ResetDailyScoreHolder;
  std::function<void()> HideLeaderboardNewIcons;
  std::function<void()> ResetDailyCrosswords;
  std::function<void()> RefreshLeaderboard;  // the leaderboard's unlock step, after a won level

  // Helpers: call a slot when it is filled.
  template <typename F, typename... A> static void Call(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
  }
  template <typename R, typename F, typename... A> static R Ask(const F& f, R fallback, A&&... a) {
    return f ? f(std::forward<A>(a)...) : fallback;
  }
};

}  // namespace shell
