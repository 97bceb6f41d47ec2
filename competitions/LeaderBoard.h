// The daily, weekly and monthly leaderboards of the daily-crossword score: when the page
// unlocks, the player's public name, fetching and caching each board, handing scores over
// (the profile upload carries them) and collecting credited prizes; and the page that draws
// the shown board: ranked rows with their prizes, the player's own row, the credited prizes,
// the countdown to the period's end with its tick and its notification, the refresh bar and
// the forced refresh when a period ends. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "competitions/LeaderboardRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Grid;
class InputField;
class Label;
class ProgressBar;
class ScrollView;
class TweenScale;
class Widget;
}  // namespace engine::ui
namespace core {
class TimeManager;
}
namespace puzzle {
class GameplayHost;
}
namespace shell {
class UIManager;
class UITab;
}  // namespace shell

namespace competitions {

class DailyCrossword;
class UILeaderBoardItem;
class UILeaderboardItemGroup;

class LeaderBoard : public engine::Component {
 public:
  static inline LeaderBoard* instance = nullptr;

  // ---- logic ----
  int maxUserShowInLeaderBoard = 20;
  board* currentleaderboard = nullptr;
  board dailyGeneratedBoard, weeklyGeneratedBoard, monthlyGeneratedBoards;
  std::string currentBoard;
  bool isDailyUpdated = false, isWeeklyUpdated = false, isMonthlyUpdated = false;
  bool force = false;
  bool updateRequired = true;
  bool isUpdated = false;
  bool fetchFailed = false;  // the last fetch ended in an error (ends the end-of-period wait)
  bool isRegistred = false;
  std::pair<float, float> dailyScoreAndPos{0, 0}, weeklyScoreAndPos{0, 0}, monthlyScoreAndPos{0, 0};
  std::function<void()> onDailyLeaderBordUpdated, onWeeklyLeaderBordUpdated, onMonthlyLeaderBordUpdated;
  int lbUpdateTime = 30;
  static float updateTime();
  static void setUpdateTime(float seconds);

  // ---- screen settings ----
  int timerTickFrom = 10;
  int timeRunningOutPush = 3600;
  std::string timeRunningOutTitle, timeRunningOutMsg;
  engine::Color timerTickColor{1, 0.3f, 0.25f, 1};

  // ---- scene objects ----
  DailyCrossword* dailyCrossword = nullptr;
  core::TimeManager* timeManager = nullptr;
  shell::UIManager* ui = nullptr;
  puzzle::GameplayHost* host = nullptr;
  shell::UITab* tabs = nullptr;
  engine::GameObject* registerPanel = nullptr;
  engine::GameObject* leaderBoardPanel = nullptr;
  engine::GameObject* comingsoonPanel = nullptr;
  engine::GameObject* comingsoonLbls = nullptr;
  engine::GameObject* underrepairLbls = nullptr;
  engine::ui::InputField* nameInput = nullptr;
  engine::ui::Label* nameLbl = nullptr;
  engine::ui::Label* registerNoticeLbl = nullptr;
  // What holds the notice (drawn over the popups, so the word outlives the registration panel);
  // shown while the notice has a text, for `noticeSeconds`.
  engine::GameObject* registerNotice = nullptr;
  float noticeSeconds = 3;
  engine::GameObject* registerBtn = nullptr;
  engine::ui::Grid* boardItemsParent = nullptr;
  engine::ui::ScrollView* boardScroll = nullptr;
  UILeaderBoardItem* userleaderBoardItem = nullptr;
  engine::ui::Grid* clientRewardItemsParent = nullptr;
  engine::ui::ScrollView* clientRewardListScroll = nullptr;
  std::function<UILeaderboardItemGroup*(engine::GameObject* parent)> rowPairTemplate;
  std::function<UILeaderBoardItem*(engine::GameObject* parent)> rewardRowTemplate;
  engine::GameObject* clientEmptyRewardsNotice = nullptr;
  engine::ui::TweenScale* clientRewardPanel = nullptr;
  engine::ui::Label* clientRewardTitleLbl = nullptr;
  engine::ui::Label* receiveBtnLbl = nullptr;
  engine::GameObject* checkRewardsBtn = nullptr;
  std::function<void()> checkRewardsAction;  // the check-rewards button's own action
  engine::GameObject* loadingbar = nullptr;
  engine::ui::Label* timerLbl = nullptr;
  engine::ui::ProgressBar* updateProgress = nullptr;
  engine::GameObject* lockBg = nullptr;
  engine::ui::Label* updaterateNoticeLbl = nullptr;
  engine::ui::Label* loadingStateLbl = nullptr;
  engine::ui::Label* depositLbl = nullptr;
  engine::ui::Label* depositTitleLbl = nullptr;

  // ---- screen state ----
  std::vector<UILeaderboardItemGroup*> generatedBoard;
  float updateTimer = 0;
  engine::RoutineId c_progress = 0, c_generate = 0, c_timer = 0, c_notice = 0;
  std::vector<engine::RoutineId> reveals;

  // ---- operations ----
  void UnlockStep();
  bool CheckForNet();
  void CheckForRegister();
  void Register();
  void Leaderboard(const std::string& boardName);
  bool canUpdate(const std::string& boardname) const;
  board* GetGeneratedBoard(const std::string& boardname);
  std::pair<float, float> RankChangeCheck(int score, int rank) const;
  void UpdateScore(int score);
  void CollectRewards();
  void ResetBoard() { currentBoard.clear(); }

  // ---- the page ----
  engine::Routine GenerateBoard(board* b);
  engine::Routine ShowGeneratedBoad(std::vector<UILeaderboardItemGroup*> items);
  engine::Routine ShowGeneratedRewardList(std::vector<UILeaderboardItemGroup*> items);
  engine::Routine Timer(std::function<void()> onComplete);
  engine::Routine TournomentResult();
  engine::Routine UpdatebyProgressbar();

  int fetches = 0;  // board requests sent (tests)

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Request(const std::string& boardName);
  void Apply(const std::string& boardName, const std::string& data);
  void StopRowRoutines();
  void SetDepositTitle(const std::string& boardName);
  void SetLoading(float opacity);
  void SetNotice(const std::string& logical);
  void ShowRegistration(bool show);
  void LeavePageIfOpen();
  bool OnLeaderboardPage() const;
  void SetText(engine::ui::Label* label, const std::string& logical);
};

}  // namespace competitions
