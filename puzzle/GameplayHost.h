// What a level needs from the rest of the game: screens and popups, the profile upload and win
// rewards, ads, analytics, sounds and the few economy and competition calls the end of a level
// makes. The level controller and the campaign call only this; the shell installs its own
// implementation, and LocalGameplayHost is a complete local one (screens as objects switched
// on and off, a local rewarded video, uploads counted) used until then and by tests.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "puzzle/TutorialType.h"

namespace puzzle {

// The screens a level moves between.
enum class GameScreen { MainMenu, InGame, LevelPage };

// A reward record as the gifts and loot boxes hand it out.
enum class GiftType {
  None = 0, GoldCoin = 1, MotherHint = 2, BabyHint = 3, HintDiscount = 4, M_HintDiscount = 5,
  B_HintDiscount = 6, cosmetic = 7, bookPart = 8, magic = 9, vip = 10, spin = 11, point = 12
};
struct Gift {
  std::string id;
  GiftType giftType = GiftType::None;
  int amount = 0;
  int timer = 0;
  int chanceOfappearance = 0;
};

class GameplayHost {
 public:
  virtual ~GameplayHost() = default;

  // ---- screens and popups ----
  virtual void Switch(GameScreen screen) = 0;
  virtual GameScreen currentScreen() const = 0;
  virtual int PopupCount() const = 0;
  // One step of the back key (closes the top popup when there is one).
  virtual void Back() = 0;
  // The play button's level label: the next level, or a text shown instead for a while.
  virtual void LevelUiUpdate() {}
  virtual void ShowPlayButtonText(const std::string& shapedText) {}
  virtual void UpdateProgressbar(int foundHiddenWords) {}
  // The top popup (opened with OpenPopupKind) is closed by ClosePopup (removal: true takes
  // it off the stack); TopPopup is its kind, -1 when none shows.
  virtual void ClosePopup(bool remove) {}
  virtual int TopPopup() const { return -1; }
  // Only the player's season's background behind the season map.
  virtual void SetStoryBack() {}
  // While a season's opening plays its narration the back key does nothing.
  virtual void SetStoryNarration(bool on) {}
  // The waiting screen over a level being generated.
  virtual void SetBackGroundOn(const std::string& title) {}
  virtual void SetBackGroundOff() {}

  // ---- profile ----
  virtual void SaveOnline() = 0;
  // Everyone's votes on a key (a season's story): (votes, likes), -1 each when unknown; and
  // one vote sent. Without a backend nothing is known and nothing is sent.
  virtual void GetStatisticsData(const std::string& key, std::function<void(int count, int like)> onResult) {
    if (onResult) onResult(-1, -1);
  }
  virtual void SetStatisticsData(const std::string& key, const std::string& value) {}
  // Pays the win coins when `reward` is set (and counts them); refreshes the season book.
  virtual void SetWinRewards(bool reward) = 0;
  virtual void CheckStorySatus() {}
  // The per-version feature key is set (the daily crossword's special item).
  virtual bool IsFeatureKey() const { return false; }
  // The application bundle number in decimal (saved campaign levels are tied to it).
  virtual std::string bundle() const;

  // ---- ads ----
  virtual void CheckAds() {}
  // The in-game ad button (hidden in online matches).
  virtual void SetAdsBtnUI(bool shown) {}
  // The rewarded video of `zone`; `done` gets true when it completed, false when none could
  // be shown or it was skipped.
  virtual void StartAd(int zone, std::function<void(bool completed)> done) = 0;
  virtual void ShowAllScreenAd(bool force) {}
  virtual void ShowNativeSmallBanner(bool show) {}
  // The standard banner at the bottom (the online mode's choice screen shows it).
  virtual void ToggleShowBanner(bool show) {}

  // ---- analytics ----
  virtual void ProgressionEvent(const std::string& status, const std::string& name, int score) {}
  virtual void DesignEvent(const std::string& name) {}
  virtual void ResourceEvent(bool source, const std::string& currency, int amount, const std::string& itemType,
                             const std::string& itemId) {}

  // ---- sounds (clip names of the sound catalogue) ----
  virtual void PlaySound(const std::string& clip) {}
  // The rising note of the letter wheel: up one note (true) or back one (false); Reset restarts.
  virtual void PlayWordButtonSound(bool up) {}
  virtual void ResetWordButtonClip() {}

  // ---- economy and competitions ----
  virtual void ReplaceCharacter() {}
  virtual void RefreshLeaderboard() {}
  // Gift-hall points for an action, or -1 when none.
  virtual int GiftHallAddPoint(const std::string& id) { return -1; }
  // The win panel's gift-hall display counts `points` (-1: none) and calls `done` when it has
  // shown them; the level waits for it. HideGiftHallPoint takes the display away.
  virtual void UpdateGiftHallPoint(int points, std::function<void()> done) { done(); }
  virtual void HideGiftHallPoint() {}
  // A loot-box gift for a season opened from the fourth season on.
  virtual Gift GetGift() { return Gift{"coin", GiftType::GoldCoin, 30, 0, 100}; }
  // Grants the kinds the profile does not grant itself (bird hints, discounts, points).
  virtual void GrantGift(const Gift& gift) {}
  virtual void ShowGiftCard(const Gift& gift) {}
  // The invite popup of a zone (2: from the story book).
  virtual void ShareInviteCode(int zone) {}

  // ---- hints, birds and hidden words ----
  // Opens a popup of the popup stack by its kind's value (noMoney 23, hiddenWord 8, ...).
  virtual void OpenPopupKind(int popupKind) {}
  // The tutorials by kind and done flag ("hintTutorialIsDon", ...); without a tutorial
  // system nothing shows and no flag is done.
  virtual void ShowTutorial(TutorialType kind) {}
  virtual void OffTutorial() {}
  virtual bool TutorialDone(const std::string& flag) { return false; }
  virtual void SetTutorialDone(const std::string& flag) {}
  virtual void CheckChallengeWinConditions(const std::string& action, int amount) {}
  // The hint button's look (it greys when the coins do not cover a hint).
  virtual void UpdateHintButtonIcon() {}
  // Values of the services settings: "" / 0 when they have none.
  virtual std::string ServicesText(const std::string& key) { return std::string(); }
  virtual long long ServicesWhole(const std::string& key) { return 0; }

  // ---- the coin counter ----
  // Where the coins of lit tiles fly: the game's own coin counter. Null (the default): the
  // game screen shows a counter of its own, hidden whenever the host has one.
  virtual engine::GameObject* CoinDestination() { return nullptr; }
  // A coin flown to CoinDestination has landed: the counter shows one coin more.
  virtual void CoinLanded() {}
};

// The popup kinds the level opens (values of the popup stack's kinds).
namespace PuzzlePopup {
constexpr int hiddenWord = 8;
constexpr int motherHint = 20;
constexpr int babyHint = 21;
constexpr int noMoney = 23;
constexpr int wordSuggest = 28;
constexpr int buyChallengeTime = 38;
constexpr int buyOnlineHint = 42;
constexpr int levelObjective = 46;
}  // namespace PuzzlePopup

// The local implementation. Screens are objects registered by the game scene; switching shows
// the screen's object and hides the others. Popups are counted by a stack of objects.
class LocalGameplayHost : public GameplayHost {
 public:
  void RegisterScreen(GameScreen screen, engine::GameObject* object) { screens_[screen] = object; }
  void Switch(GameScreen screen) override;
  GameScreen currentScreen() const override { return current_; }

  void OpenPopup(engine::GameObject* popup);
  int PopupCount() const override { return static_cast<int>(popups_.size()); }
  void Back() override;
  // Popups by kind: a registered kind shows its object; an unregistered one is only counted.
  void RegisterPopup(int kind, engine::GameObject* popup) { popupObjects_[kind] = popup; }
  void OpenPopupKind(int kind) override;
  void ClosePopup(bool remove) override;
  int TopPopup() const override { return popupKinds_.empty() ? -1 : popupKinds_.back(); }
  void CheckChallengeWinConditions(const std::string& key, int amount) override { challengeReports.push_back(key); }
  std::vector<std::string> challengeReports;

  void SaveOnline() override;
  void SetWinRewards(bool reward) override;

  // The local rewarded video "plays" for adSeconds of game time on `adRunner` and then
  // completes; with adAvailable false it reports at once that none could be shown.
  bool adAvailable = true;
  float adSeconds = 1.0f;
  engine::Component* adRunner = nullptr;
  void StartAd(int zone, std::function<void(bool)> done) override;

  // Recorded, and played through GameManager::instance->audioManager when there is one.
  void PlaySound(const std::string& clip) override;
  void PlayWordButtonSound(bool up) override;
  void ResetWordButtonClip() override;
  void ProgressionEvent(const std::string& status, const std::string& name, int score) override;
  void ShowPlayButtonText(const std::string& text) override { playButtonText = text; }
  void LevelUiUpdate() override { ++levelUiUpdates; }

  // What happened, for the tests and the debug console.
  int uploadRequests = 0;
  int levelUiUpdates = 0;
  int adsStarted = 0;
  std::vector<std::string> sounds;
  std::vector<std::string> progressionEvents;
  std::string playButtonText;

 private:
  std::map<GameScreen, engine::GameObject*> screens_;
  GameScreen current_ = GameScreen::MainMenu;
  std::vector<engine::GameObject*> popups_;
  std::vector<int> popupKinds_;  // parallel to popups_ (-1: opened as an object)
  std::map<int, engine::GameObject*> popupObjects_;
};

}  // namespace puzzle
