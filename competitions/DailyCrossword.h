// The daily crossword: five generated crosswords a day (two easy, two medium, one hard) and
// bought extras after them. One component of the game scene carries the whole feature:
//  - production: a worker thread draws wheel letters and lists the words they spell; the main
//    thread lays the crossword out and keeps one ready crossword and a queue behind it;
//  - the day: starting from the daily button, the rollover by the server date, playing the
//    ready crossword, the coin pot, the special score and its hand-over to the leaderboards,
//    the end panel, the end of the day and the lock after midnight;
//  - the daily button's two labels and the prize pool the backend keeps.
// Everything but the letter search runs on the main thread.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Utils.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/Harf.h"
#include "puzzle/Level.h"

namespace engine::ui {
class Label;
class TweenScale;
}  // namespace engine::ui
namespace core {
class TimeManager;
}
namespace puzzle {
class WordPuzzleManager;
class GameplayHost;
}  // namespace puzzle
namespace shell {
class UIManager;
}

namespace competitions {

class LeaderBoard;
class DailyCrosswordProgress;

class DailyCrossword : public engine::Component {
 public:
  static inline DailyCrossword* instance = nullptr;

  // ---- generation presets (scene values) ----
  int E_minWordSize = 2, E_boardSize = 8, E_numberOfHoroof = 4, E_minValidWord = 10, E_minNumberOfWordsInCrossword = 7;
  int M_minWordSize = 2, M_boardSize = 10, M_numberOfHoroof = 5, M_minValidWord = 15, M_minNumberOfWordsInCrossword = 10;
  int H_minWordSize = 3, H_boardSize = 12, H_numberOfHoroof = 6, H_minValidWord = 20, H_minNumberOfWordsInCrossword = 15;
  int easyLevelsCount = 2, mediumLevelsCount = 2, hardLevelsCount = 1;
  // ---- day settings ----
  int enableLevelIndex = 5;
  int posInLeaderboard = 20;
  float tmeUpPanelTime = 2.0f;
  int maxLetterDraws = 20000;  // one search gives up (and starts again later) after this many wheels

  // ---- scene references ----
  LeaderBoard* leaderBoard = nullptr;
  DailyCrosswordProgress* dailyCrosswordPanel = nullptr;
  engine::ui::Label* scoreLbl = nullptr;  // the in-game special score
  engine::GameObject* scoreRoot = nullptr;  // shown while a daily crossword is played
  puzzle::WordPuzzleManager* wordPuzzleManager = nullptr;
  puzzle::GameplayHost* host = nullptr;
  core::TimeManager* timeManager = nullptr;
  shell::UIManager* ui = nullptr;
  // The daily button and its labels.
  engine::GameObject* crosswordBtn = nullptr;
  engine::ui::Label* dailyBtn_Lbl = nullptr;
  engine::ui::Label* dailyBtn_rewardLbl = nullptr;
  engine::ui::TweenScale* dailyBtn_reward_TweenScale = nullptr;
  std::string enableInSeason;  // "در فصل 3"
  int increseCoin = 100;
  std::string depositeCoin;
  engine::RoutineId depositUpdateComplete = 0;

  // ---- production state ----
  std::shared_ptr<puzzle::Level> dailyCrossword;
  std::vector<std::shared_ptr<puzzle::Level>> dailyLevels;
  std::shared_ptr<puzzle::Level> backupDailyCrossword;
  // 1 while a laid-out result waits to be queued (main thread only; the worker's own
  // "finished" state is searchState_).
  int backupDailyCrosswordDone = 0;
  int threadCount = 0;
  std::vector<puzzle::Harf> horoof;
  std::vector<std::string> validWords;
  std::vector<std::string> keyWords;
  // Results of the current search, for tests: searches started and their presets' letter counts.
  std::vector<int> searchedLetterCounts;

  // ---- stored state ----
  static constexpr const char* kLastDailyTimerDone = "last_daily_timer_done";
  static int scoreBlocker();
  static void setScoreBlocker(int v);
  static int scoreHolder();
  static void setScoreHolder(int v);
  static int dailyScoreHolder();
  static void setDailyScoreHolder(int v);
  static int specialScore();
  static void setSpecialScore(int v);
  static int dailyCrosswordReady();
  static void setDailyCrosswordReady(int v);
  static int dailyCrosswordCoin();
  static void setDailyCrosswordCoin(int v);
  static int solvedDailyLevels();
  static void setSolvedDailyLevels(int v);
  static int lastDailyLevel();
  static void setLastDailyLevel(int v);
  static int dailyCrossWordEnable();
  static void setDailyCrossWordEnable(int v);
  // The date of the last rollover; an empty key takes (and stores) the device's time now.
  core::DateTime last_daily_timer_done_online();
  void set_last_daily_timer_done_online(const core::DateTime& local);
  int dailyboardUpdateRate() const;
  int dayCount() const { return easyLevelsCount + mediumLevelsCount + hardLevelsCount; }
  int backupCount() const;

  // The device's local time (tests move it).
  std::function<core::DateTime()> clock;

  DailyCrossword();
  ~DailyCrossword() override;

  // ---- production ----
  void CreatCrosswords();
  void PrepareDailyCrossword();
  void CreateDailyCrossword(int minWordSize, int boardSize, int numberOfHoroof, int minValidWord, int minBoardword);
  engine::Routine LevelsListCheck(int minWordSize, int boardSize, int numberOfHoroof, int minValidWord, int minBoardword);
  void StartThread(int minWordSize, int numberOfHoroof, int numberOfValidWords);
  std::vector<puzzle::Harf> CreatHorooF(int numberOfHoroof);
  void DailyCrosswordFromBackup();
  void CreatDailyCrossWordFromBoard(puzzle::Level& level);
  bool searchRunning() const { return threadCount > 0; }

  // ---- the day ----
  void StartDailyCrossword();
  void OpenDailyCrossword();
  void DailyCrosswordFinished();
  engine::Routine OpenDailyCrosswordDonePanel(engine::GameObject* panel, bool win);
  void AddSpecialScore();
  void InitScores(bool setToZero);
  void CalculateScore();
  void AddScore(int amount);
  bool IsNewScore(int& score);
  void CheckForUpdateLeaderboard();
  static int DailyCrosswordGift(int index);
  // False when the server time does not read as a date and time.
  bool CheckNextDay(const std::string& serverDateStr);
  void EndDayDailyCrosswordFunction();
  void CreateScoreBlockerTimer(const core::DateTime& now);
  void DailyCrosswordLastHourNotif();
  bool PotCollectable(bool afterFinish) const;
  // Everything of the feature forgotten (a reset game).
  void ResetDailyCrosswords();

  // ---- the daily button and the prize pool ----
  void UpdateCrosswordButtonUI(bool getReward);
  void GetLeaderboardDailyDeposit();
  engine::Routine UpdateUI_DailyCrossword_Deposit();
  void QueryDeposit(bool fromRefresh);
  // The button's second line (logical text) and setting it.
  const std::string& rewardLine() const { return rewardText_; }
  void SetRewardLine(const std::string& text);

  // ---- the saved level state ----
  std::optional<engine::Json> SavedCrossword(const std::string& bundleVersion) const;
  void RestoreCrossword(const engine::Json& saved);
  // A generated crossword read back from its saved copy, numbered `levelNumber`; null (with
  // `error` set) when the copy does not read. The daily and the challenge crossword share it.
  static std::shared_ptr<puzzle::Level> SavedLevel(const engine::Json& saved, int levelNumber, std::string& error);

  // Counts for tests and the console.
  int poolQueries = 0;
  int endPanelsShown = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void JoinWorker();
  void ShowBanBox();
  void NoConnectionNotice();
  void SwitchToLeaderboardPage();

  puzzle::BoardLayout layout_;
  std::thread worker_;
  // 0 idle, 1 searching, 2 the worker published horoof/validWords (release), -1 it gave up.
  std::atomic<int> searchState_{0};
  std::atomic<bool> cancel_{false};
  std::vector<puzzle::Harf> workerHoroof_;
  std::vector<std::string> workerWords_;
  engine::RoutineId levelsListCheck_ = 0;
  long long endOfDayFrame_ = -1;
  std::string rewardText_;  // the second line of the button, logical text
};

}  // namespace competitions
