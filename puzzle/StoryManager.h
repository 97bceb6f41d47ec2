// The campaign: numbered levels played one after another, grouped into seasons. The play
// button calls StartLastLevel, which loads level lastLevel + 1 (from "LevelData/<n>", or has
// the generator make it when the level's objective row asks for it) and starts it on the level
// controller; the end of a level that closes a season moves the player into the next one.
// Reached as GameManager::instance->storyManager.
#pragma once
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/Level.h"
#include "puzzle/ObjectiveController.h"
#include "puzzle/SeasonData.h"

namespace engine::ui {
class Panel;
class TweenPosition;
class TweenClipOffset;
}  // namespace engine::ui

namespace puzzle {

class Season;
class ShowStory;
class WordPuzzleManager;

class StoryManager : public engine::Component {
 public:
  StoryManager();
  ~StoryManager() override;

  static constexpr const char* kStoryLevelKey = "storyLevel";
  static constexpr const char* kStartGameDoneKey = "startGameDone";

  // Scene values.
  std::vector<int> lastLevelInSeason;
  std::vector<SeasonData> seasonsData;
  std::string bookComingSoon;  // before the unlock level on a locked book page
  std::vector<Season*> seasons;
  engine::ui::Panel* storyScrollPanel = nullptr;
  engine::GameObject* storyScroller = nullptr;
  float cellHeight = 220;
  engine::ui::TweenPosition* scrollTweenPos = nullptr;
  engine::ui::TweenClipOffset* tweenScrollOffset = nullptr;
  float scrollDuration = 0.3f;
  WordPuzzleManager* wordPuzzleManager = nullptr;
  GameplayHost* host = nullptr;
  ShowStory* showStory = nullptr;  // the season book
  // Makes a generated campaign level: (empty level, difficulty presets, done). Unset: a
  // generated row plays its level file.
  std::function<void(std::shared_ptr<Level>, int minWordSize, int boardSize, int numberOfHoroof, int minValidWord,
                     int minNumberOfWordsInCrossword, std::function<void(std::shared_ptr<Level>)>)>
      generateLevel;

  // The generation presets of a generated campaign level by its difficulty (the daily
  // crossword's, read at each call). Unset or empty: the built-in presets.
  struct Presets {
    int minWordSize, boardSize, numberOfHoroof, minValidWord, minNumberOfWordsInCrossword;
  };
  std::function<std::optional<Presets>(LevelType)> generationPresets;

  // State.
  int lastActiveSeason = 0;
  float scrollOffset = 0;
  engine::Vec2 initOffset{}, initLocation{};
  int minWordSize = 0, boardSize = 0, numberOfHoroof = 0, minValidWord = 0, minNumberOfWordsInCrossword = 0;
  // The level whose start failed last (a missing or broken level file), 0 when none.
  int lastFailedLevel = 0;

  int storyLevel() const;
  void setStoryLevel(int value) const;

  // Takes the seasons table (Campaign/Seasons).
  void SetCampaign(const CampaignTable& table);
  void Init();
  void StartLastLevel();
  void StartLevel(int level);
  void LoadLevel(int levelNO);
  void LoadLevel(std::shared_ptr<Level> level);
  bool CheckLastLevel();
  void SetLevelDifficulties(LevelType levelType);
  void ActivateNewSeason();
  void BuyBookPart(int partAmount);
  // The book of the player's season (the previous season's while its second part is locked),
  // open at its last unlocked part; OpenInfoPopup opens a season's book on its first page.
  void ShowActiveSeasonStory();
  void OpenInfoPopup(int season);
  static std::string GetLevelName(int levelNo);
  void ResetStory();

  void Awake() override;

 private:
  void ScrollTo(int season);
  engine::Routine ComingSoon();
  engine::RoutineId commingSoonTimer = 0;
};

}  // namespace puzzle
