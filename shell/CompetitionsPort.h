// What the shell, the hub and the level ask of the competitions: the challenge and the gift hall
// (their set-up, the running events, the VIP card, the book part a step gave, the counted
// actions and points, the win panel's gift-hall badge) and the daily crossword with its
// leaderboard (the button, the panel, the day's crosswords, the score holder, the new-icons).
// The competitions implement it once (competitions/CompetitionsShellPort.cpp) and register it
// from their scene parts; these bodies are a game without the competitions: no event runs,
// nothing is counted, no daily crossword.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace shell {

class CompetitionsPort {
 public:
  virtual ~CompetitionsPort() = default;

  // ---- the challenge and the gift hall ----
  virtual void ChallengeInit() {}
  virtual void CheckChallenges() {}
  // The running challenge's and gift hall's index; -1: none runs.
  virtual int challengeIndex() const { return -1; }
  virtual int giftHullIndex() const { return -1; }
  // The gift hall's VIP card shows (the back key closes it first).
  virtual bool vipPanelOpen() const { return false; }
  virtual void CloseVIP() {}
  // A challenge step gave a book part the main menu still has to show.
  virtual bool bookReward() const { return false; }
  virtual void clearBookReward() {}
  // A counted player action (a hint, spent coins, an online tier's win...).
  virtual void CheckChallengeWinConditions(const std::string& /*key*/, int /*amount*/) {}
  virtual void CheckGiftHallCondition(int /*points*/) {}
  // The gift-hall points an activity earns; -1: none.
  virtual int GiftHallAddPoint(const std::string& /*activity*/) { return -1; }
  // The win panel's gift-hall points: shown (`done` when they have been), hidden.
  virtual void UpdateGiftHallPoint(int /*points*/, std::function<void()> done) {
    if (done) done();
  }
  virtual void HideGiftHallPoint() {}

  // ---- the daily crossword and the leaderboard ----
  virtual void UpdateCrosswordButtonUI(bool /*animate*/) {}
  virtual void GetLeaderboardDailyDeposit() {}
  virtual void DailyPanelInit() {}
  // The last campaign level before the daily crossword opens; none without it.
  virtual std::optional<int> dailyEnableLevelIndex() const { return std::nullopt; }
  virtual void EnableCrosswordButton(bool /*enabled*/) {}
  virtual void CreatCrosswords() {}
  virtual void DailyCrosswordLastHourNotif() {}
  virtual void ResetDailyScoreHolder() {}
  virtual void HideLeaderboardNewIcons() {}
  virtual void ResetDailyCrosswords() {}
  // The leaderboard's unlock step, after a won level.
  virtual void RefreshLeaderboard() {}
};

}  // namespace shell
