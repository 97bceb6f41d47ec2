// The timed events announced in the remote configuration: the challenge (a ladder of steps won
// by counted player actions) and the gift hall (levels climbed with points, gifts per level, a
// VIP pass for golden gifts). Selection by calendar date, the stored progress, the counters,
// step completion, the challenge crossword and the point arithmetic live here; the screens
// (UIChallenge, UIGiftHall) show them. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace core {
struct DateTime;
}
namespace puzzle {
class GameplayHost;
class Level;
class LevelCreator;
class WordPuzzleManager;
}  // namespace puzzle
namespace shell {
class UIManager;
}

namespace competitions {

class GiftHallManager;
class UIChallenge;
class UIGiftHall;
class DailyCrossword;

enum class ChallengeType : int { non = 0, challenge = 1, gift_hall = 2 };

class ChallengeManager : public engine::Component {
 public:
  struct Reward {
    std::string item;
    std::string item_count;
  };
  struct WinCondition {
    std::string item;
    std::string item_count;
  };
  struct Step {
    std::string description, name, price;
    std::vector<Reward> rewards;
    std::vector<WinCondition> win_conditions;
  };
  struct Challenge {
    std::string description;
    long long end_date = 0;
    std::string name, price;
    long long start_date = 0;
    std::vector<Step> steps;
    std::string uid, type;
  };
  // Reads the "challenges" array; throws on a malformed entry.
  static std::vector<Challenge> ParseChallenges(const engine::Json& array);
  // An integer count of the configuration; 0 (logged) when it is not one.
  static int Count(const std::string& text);

  static ChallengeManager* instance;

  GiftHallManager* giftHallManager = nullptr;
  UIChallenge* challengeUI = nullptr;
  puzzle::LevelCreator* LevelCreator = nullptr;
  UIGiftHall* uIGiftHall = nullptr;
  puzzle::WordPuzzleManager* wordPuzzleManager = nullptr;
  puzzle::GameplayHost* host = nullptr;
  shell::UIManager* ui = nullptr;
  DailyCrossword* dailyCrossword = nullptr;  // the crossword presets
  float tmeUpPanelTime = 2.0f;
  int challengeIndex = -1;
  int giftHullIndex = -1;
  bool challengeActive = false;
  bool giftHallActive = false;
  bool vipPanelOpen = false;
  std::vector<std::string> collectedGifts;
  bool bookReward = false;
  std::vector<Challenge> challenges;
  bool loaded = false;
  std::vector<std::string> winConditions;
  std::shared_ptr<puzzle::Level> challengeCrossword;
  std::shared_ptr<puzzle::Level> challengeCrossword_Temp;
  int lastCompleteChallenge = -1;
  int challenge_time = 0;
  engine::RoutineId C_ChallengeLevelComplete = 0, C_ChallengeCompleteNotif = 0;
  bool completionNoticeStarted = false;

  // The action names that are counted: the senders' table, and the online modes' names of this
  // scene (the online mode adds them). A remote condition naming anything else is never
  // counted, so a remote text never picks a store key.
  bool IsActionName(const std::string& name) const;
  void AddOnlineMode(const std::string& modeName) { onlineModeNames_.insert(modeName); }

  // Stored progress.
  static int challeng_level();
  static void setChalleng_level(int v);
  static int gift_hall_level();
  static void setGift_hall_level(int v);
  static int gift_hall_VIP();
  static int gh_point();
  static int challenge_timer();
  static void setChallenge_timer(int v);
  int Counter(const std::string& action) const;
  void SetCounter(const std::string& action, int value);
  void StoreCollectedGifts();
  // Gifts counted as collected whose grant has not run yet (the app may quit meanwhile).
  static std::vector<std::string> PendingGifts();
  static void SetPendingGifts(const std::vector<std::string>& ids);

  ChallengeManager();
  ~ChallengeManager() override;

  void Init();
  void GetChallenges();
  void CheckChallenges();
  void SetUI(ChallengeType type);
  void SetChallengeWinConditions(bool reset);
  void ResetChallengesWinConditions();
  void CheckChallengeWinConditions(const std::string& winCondition, int amount);
  void UpdateChallengeStepCondition(int step, const std::string& winCondition);
  void SendChallengeCompleteIngameNotif(int challengeStep);
  engine::Routine ChallengeLevelComplete();
  void CreateCrossword(const std::string& levelType, int minWordSize, int boardSize, int numberOfHoroof,
                       int minValidWord, int minNumberOfWordsInCrossword);
  // The easy ("e_win_game"), medium or hard crossword of the daily presets.
  void CreatePresetCrossword(const std::string& levelType);
  engine::Routine OpenChallengeCrosswordDonePanel();
  // The crossword in play as the saved level state keeps it (none while it has no board
  // words), and read back from it at start-up.
  std::optional<engine::Json> SavedCrossword(const std::string& bundleVersion) const;
  void RestoreCrossword(const engine::Json& saved);
  void CheckGiftHallCondition(int amount);
  bool CheckGiftHallActive() const;
  void ActivateGiftHallVIP();

  const Challenge* SelectedChallenge() const;
  const Challenge* SelectedGiftHall() const;
  static int Threshold(const std::vector<Step>& steps, int k);

  // Whether an entry is not ended / has started today (calendar days of the device's zone).
  static bool NotEnded(long long endStamp, const core::DateTime& today);
  static bool Started(long long startStamp, const core::DateTime& today);

  void Awake() override;
  void OnDestroy() override;

 private:
  static void SaveLevelState();
  void EndChallenge();
  void ResetGiftHall();
  void EndGiftHall();

  std::set<std::string> onlineModeNames_;
};

}  // namespace competitions
