// The competitions' answers to the shell's port. Two scene parts fill it: the daily crossword's
// (the crossword, its progress panel, the leaderboard) and the events' (the challenge manager,
// the gift-hall points and screen). A half not built yet, or whose objects are gone, answers as
// a game without it.
#pragma once
#include <memory>
#include <string>

#include "shell/CompetitionsPort.h"

namespace shell {
class UIManager;
}

namespace competitions {

class ChallengeManager;
class DailyCrossword;
class DailyCrosswordProgress;
class GiftHallManager;
class LeaderBoard;
class UIGiftHall;

class CompetitionsShellPort : public shell::CompetitionsPort {
 public:
  // The scene's port, registered with the screen controller the first time a part asks; null
  // without a screen controller.
  static CompetitionsShellPort* Of(shell::UIManager* ui);

  struct Daily {
    DailyCrossword* daily = nullptr;
    DailyCrosswordProgress* panel = nullptr;
    LeaderBoard* board = nullptr;
    std::weak_ptr<const void> alive;  // the objects' root
  };
  struct Events {
    ChallengeManager* challenges = nullptr;
    GiftHallManager* points = nullptr;
    UIGiftHall* hall = nullptr;
    shell::UIManager* ui = nullptr;
    std::weak_ptr<const void> alive;
  };
  void Answer(Daily daily) { daily_ = std::move(daily); }
  void Answer(Events events) { events_ = std::move(events); }
  // Whether each half was filled (the scene-completeness test).
  bool answersDaily() const { return daily_.daily != nullptr; }
  bool answersEvents() const { return events_.challenges != nullptr; }

  void ChallengeInit() override;
  void CheckChallenges() override;
  int challengeIndex() const override;
  int giftHullIndex() const override;
  bool vipPanelOpen() const override;
  void CloseVIP() override;
  bool bookReward() const override;
  void clearBookReward() override;
  void CheckChallengeWinConditions(const std::string& key, int amount) override;
  void CheckGiftHallCondition(int points) override;
  int GiftHallAddPoint(const std::string& activity) override;
  void UpdateGiftHallPoint(int points, std::function<void()> done) override;
  void HideGiftHallPoint() override;

  void UpdateCrosswordButtonUI(bool animate) override;
  void GetLeaderboardDailyDeposit() override;
  void DailyPanelInit() override;
  std::optional<int> dailyEnableLevelIndex() const override;
  void EnableCrosswordButton(bool enabled) override;
  void CreatCrosswords() override;
  void DailyCrosswordLastHourNotif() override;
  void ResetDailyScoreHolder() override;
  void HideLeaderboardNewIcons() override;
  void ResetDailyCrosswords() override;
  void RefreshLeaderboard() override;

 private:
  // The half's objects, or null when it was never built or its root is gone.
  const Daily* daily() const { return daily_.daily && !daily_.alive.expired() ? &daily_ : nullptr; }
  const Events* events() const { return events_.challenges && !events_.alive.expired() ? &events_ : nullptr; }

  Daily daily_;
  Events events_;
};

}  // namespace competitions
