// What the shell and the hub call in the competitions (the economy and the online mode answer
// their ports, shell/GamePorts.h; level play they call directly). The competitions fill these
// slots when their objects are created; an empty slot does what a game without them would do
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
