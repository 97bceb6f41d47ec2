/*
 * Runs the campaign: it works out the open season from the player's progress, starts levels,
 * slides the season map and opens the story book. SetCampaign has to supply the season tables
 * before Init, which finds the active season and records the map's resting place that later
 * scrolling is measured from. A press on play goes through CheckLastLevel to LoadLevel with a
 * number, which reads the level from a file or has it generated, and then to the other LoadLevel,
 * which hands it to the WordPuzzleManager. Reading progress is kept apart from playing progress,
 * so bought book parts can run ahead of the levels won.
 */
#include "puzzle/StoryManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenClipOffset.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/Season.h"
#include "puzzle/ShowStory.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

namespace {
// "Please wait a moment", over a level being generated.
constexpr const char* kWaitTitle = "\u0644\u0637\u0641\u0627 \u06a9\u0645\u06cc \u0635\u0628\u0631 \u06a9\u0646\u06cc\u062f";
// "Soon": the whole campaign is won.
constexpr const char* kComingSoon = "\u0628\u0632\u0648\u062f\u06cc";
}  // namespace

StoryManager::StoryManager() = default;

StoryManager::~StoryManager() {
  // Only the registered manager clears the pointer, so destroying a second one leaves the first in
  // place. Awake keeps the same rule: the first to wake is registered and later ones do not
  // replace it.
  if (GameManager::instance && GameManager::instance->storyManager == this) GameManager::instance->storyManager = nullptr;
}

void StoryManager::Awake() {
  if (GameManager::instance && !GameManager::instance->storyManager) GameManager::instance->storyManager = this;
}

// The further of the saved story level and the last level won. With 20 saved and 12 won it gives
// 20; once 25 are won it gives 25, without the saved value having to be updated after each win.
int StoryManager::storyLevel() const {
  return std::max(engine::Prefs::GetInt(kStoryLevelKey, 0), static_cast<int>(GameManager::lastLevel));
}

void StoryManager::setStoryLevel(int value) const { core::PlayerData::Save(kStoryLevelKey, value, true); }

void StoryManager::SetCampaign(const CampaignTable& table) {
  lastLevelInSeason = table.lastLevelInSeason;
  seasonsData = table.seasonsData;
  bookComingSoon = table.ComingSoon;
}

// Places the map by absolute position, counted from the values Init recorded, so repeated calls do
// not add up. For season 2 the scroller goes down by two cells and the clip offset goes up by two,
// which keeps the window still on the screen.
void StoryManager::ScrollTo(int season) {
  if (!storyScrollPanel || !storyScroller) return;
  storyScrollPanel->setClipOffset({initOffset.x, initOffset.y + scrollOffset * static_cast<float>(season)});
  storyScroller->setLocalPosition({storyScroller->localPosition().x, initLocation.y - scrollOffset * static_cast<float>(season)});
}

void StoryManager::Init() {
  scrollOffset = cellHeight;
  // These are taken as the map's resting place, so Init must run while the map is unscrolled and
  // before any call to ScrollTo.
  if (storyScrollPanel) initOffset = storyScrollPanel->clipOffset();
  if (storyScroller) initLocation = storyScroller->localPosition();
  lastActiveSeason = 0;
  const int last = GameManager::lastLevel;
  for (int s = 0; s < static_cast<int>(lastLevelInSeason.size()); ++s) {
    if (s < static_cast<int>(seasons.size()) && seasons[static_cast<size_t>(s)])
      seasons[static_cast<size_t>(s)]->SeasonEnable(s);
    // Set before the test, so when every season is finished the last one stays active. With last
    // levels {20, 50, 90}, a player who has won 20 fails 20 < 20, passes 20 < 50 and is in season
    // 1; after 90 wins the loop runs out and leaves 2. Seasons beyond the active one are not
    // enabled.
    lastActiveSeason = s;
    if (last < lastLevelInSeason[static_cast<size_t>(s)]) {
      ScrollTo(s);
      break;
    }
  }
}

void StoryManager::StartLastLevel() {
  // The hand on the play button has done its work: its tutorial closes (or it would hold
  // every later tutorial and the back key).
  if (GameManager::lastLevel >= 1 && engine::Prefs::GetInt(kStartGameDoneKey, 0) == 0) {
    if (host) host->OffTutorial();
    // The saved key makes this a one-time step: later presses no longer close a tutorial.
    engine::Prefs::SetInt(kStartGameDoneKey, 1);
  }
  if (host) host->PlaySound("buttonClicked");
  // lastLevel is the last level won, so with 7 won, level 8 starts.
  if (CheckLastLevel()) LoadLevel(GameManager::lastLevel + 1);
}

// Starts the given level without the end-of-campaign check; a number that has no level is turned
// away in LoadLevel.
void StoryManager::StartLevel(int level) {
  if (host) host->PlaySound("buttonClicked");
  LoadLevel(level);
}

// More than a test: at the end of the campaign it also puts the "soon" text on the play button.
// The empty table must be ruled out first, because back() on an empty vector is undefined.
bool StoryManager::CheckLastLevel() {
  if (lastLevelInSeason.empty()) {
    engine::Log::Error("campaign: no seasons are loaded; no level starts");
    return false;
  }
  // At (or, with a shorter table than the player's progress, beyond) the last level.
  if (GameManager::lastLevel >= lastLevelInSeason.back()) {
    // A second press within the three seconds restarts the wait; otherwise the first routine would
    // put the number back too early.
    if (commingSoonTimer) StopRoutine(commingSoonTimer);
    commingSoonTimer = StartRoutine(ComingSoon());
    return false;
  }
  return true;
}

engine::Routine StoryManager::ComingSoon() {
  if (host) host->ShowPlayButtonText(engine::text::Shape(kComingSoon));
  co_await engine::Seconds(3);
  if (host) {
    host->ShowPlayButtonText(std::to_string(GameManager::lastLevel + 1));
    host->LevelUiUpdate();
  }
  // 0 means that no routine is waiting, so the next press does not try to stop one that has
  // already ended.
  commingSoonTimer = 0;
}

void StoryManager::LoadLevel(int n) {
  const std::string name = "LevelData/" + std::to_string(n);
  LevelObjectives row = ObjectiveController::instance ? ObjectiveController::instance->GetObjective(n) : LevelObjectives{};
  // A level is generated only if its row has objectives, asks for it, and a generator is set. If
  // the generator is unset, the level file is used instead. When generating, the file is still
  // read, but its level is not the one played.
  const bool generate = row.objectives.has_value() && row.autoGenerate && static_cast<bool>(generateLevel);

  std::optional<Level> fromFile;
  std::string text;
  if (engine::Resources::TryLoadText(name, text)) fromFile = Level::Parse(text, name);
  // Without letters nothing can be spelt, and without words the level is won before it starts.
  if (fromFile && (fromFile->Horoof.empty() || fromFile->boardWords.empty())) {
    engine::Log::Error(name + ": bad level: no " + (fromFile->Horoof.empty() ? "letters" : "words on the board"));
    fromFile.reset();
  }
  if (!fromFile && !generate) {
    // A missing or broken level file: the player stays where he is, nothing half-starts.
    engine::Log::Error("campaign: level " + std::to_string(n) + " cannot start: " + name +
                       (text.empty() ? " is missing" : " is unreadable"));
    // Remembered before the UI update so that the update can already see it; 0 means that the last
    // level asked for was not refused.
    lastFailedLevel = n;
    if (host) host->LevelUiUpdate();
    return;
  }
  lastFailedLevel = 0;
  if (fromFile && fromFile->levelNumber != n) {
    // The campaign plays level n: coins, the saved copy and the win all key on that number.
    engine::Log::Warning("campaign: " + name + " says it is level " + std::to_string(fromFile->levelNumber) +
                         "; it is played as level " + std::to_string(n));
    fromFile->levelNumber = n;
  }
  // Set only once the level is known to have a source, so a refused level leaves the previous
  // objectives alone, and before StartGame is reached on either path.
  if (wordPuzzleManager) wordPuzzleManager->levelObjective = row;

  if (generate) {
    if (host) host->SetBackGroundOn(kWaitTitle);
    SetLevelDifficulties(row.levelType);
    auto empty = std::make_shared<Level>(0);
    // The generator may answer after this manager has been destroyed. The callback therefore holds
    // a weak lifetime token and must test it before touching host or any other member.
    std::weak_ptr<const void> alive = lifetime();
    generateLevel(empty, minWordSize, boardSize, numberOfHoroof, minValidWord, minNumberOfWordsInCrossword,
                  [this, alive, n](std::shared_ptr<Level> made) {
                    if (!engine::Alive(alive)) return;
                    if (host) host->SetBackGroundOff();
                    if (!made) {
                      // Like a broken level file: the player stays where he is.
                      engine::Log::Error("campaign: level " + std::to_string(n) + " cannot start: the generator gave no level");
                      lastFailedLevel = n;
                      if (host) host->LevelUiUpdate();
                      return;
                    }
                    // The game gets a Level object of its own instead of the one the generator
                    // handed over.
                    LoadLevel(std::make_shared<Level>(Level::Copy(*made)));
                  });
  }
  if (host) {
    host->DesignEvent("Levels_Enter");
    host->ProgressionEvent("Start", "Level " + GetLevelName(n) + " Start", 0);
  }
  // fromFile surely holds a level here: without one and without generation the function has
  // already returned.
  if (!generate) LoadLevel(std::make_shared<Level>(std::move(*fromFile)));
}

void StoryManager::LoadLevel(std::shared_ptr<Level> level) {
  if (!wordPuzzleManager) {
    engine::Log::Error("campaign: no level controller");
    return;
  }
  if (host) host->Switch(GameScreen::InGame);
  WordPuzzleManager* wpm = wordPuzzleManager;
  // When the game reports its end, the end panel's routine runs on this manager. The callback
  // holds both managers as plain pointers, so both must still exist at that moment.
  wpm->StartGame(GameTyp::designed, std::move(level), [this, wpm] { StartRoutine(wpm->OpenEndGamePanel()); });
}

// Sets the size limits that LoadLevel passes to the generator, so it must be called before
// generateLevel.
void StoryManager::SetLevelDifficulties(LevelType levelType) {
  std::optional<Presets> p;
  switch (levelType) {
    case LevelType::None:
    case LevelType::Esay:
      p = Presets{2, 8, 4, 10, 7};
      break;
    case LevelType::Medium:
      p = Presets{2, 10, 5, 15, 10};
      break;
    case LevelType::Hard:
      p = Presets{3, 12, 6, 20, 15};
      break;
    default:
      return;  // the presets of the last generated level stay
  }
  // generationPresets can replace the built-in numbers for a difficulty; if it returns nothing,
  // the ones chosen above stay.
  if (generationPresets)
    if (std::optional<Presets> set = generationPresets(levelType)) p = set;
  minWordSize = p->minWordSize;
  boardSize = p->boardSize;
  numberOfHoroof = p->numberOfHoroof;
  minValidWord = p->minValidWord;
  minNumberOfWordsInCrossword = p->minNumberOfWordsInCrossword;
}

void StoryManager::ActivateNewSeason() {
  int a = lastActiveSeason + 1;
  // At the last season the index stays where it is, and the slide into that season simply plays
  // again.
  if (a >= static_cast<int>(lastLevelInSeason.size())) a = lastActiveSeason;
  lastActiveSeason = a;
  // Reads lastActiveSeason when it runs, which with a tween is at the end of the slide, so the new
  // value must already be stored.
  auto open = [this] {
    int s = lastActiveSeason;
    if (s >= 0 && s < static_cast<int>(seasons.size()) && seasons[static_cast<size_t>(s)])
      seasons[static_cast<size_t>(s)]->ActivateSeason(s);
  };
  // Starts the slide exactly one cell before its goal, wherever the map was left: going from
  // season 1 to 2, it jumps to 1 and then slides to 2.
  ScrollTo(a - 1);
  // At once, not after the slide: only the new season's background behind the map.
  if (host) host->SetStoryBack();
  if (scrollTweenPos && storyScroller) {
    engine::Vec2 p = storyScroller->localPosition();
    scrollTweenPos->from = p;
    scrollTweenPos->to = {p.x, p.y - scrollOffset};
    scrollTweenPos->duration = scrollDuration;
    // Without clearing, the handlers of earlier slides would run again and activate the season
    // several times.
    scrollTweenPos->onFinished.Clear();
    scrollTweenPos->onFinished.Add(open);
    scrollTweenPos->ResetToBeginning();
    scrollTweenPos->PlayForward();
    if (tweenScrollOffset && storyScrollPanel) {
      engine::Vec2 o = storyScrollPanel->clipOffset();
      tweenScrollOffset->from = o;
      // Opposite in sign to the scroller's move and equal in duration, so the window holds still
      // during the slide.
      tweenScrollOffset->to = {o.x, o.y + scrollOffset};
      tweenScrollOffset->duration = scrollDuration;
      tweenScrollOffset->ResetToBeginning();
      tweenScrollOffset->PlayForward();
    }
  } else {
    open();
  }
}

// Opens up to partAmount further parts by moving the saved story level just past the next
// boundary. With levelWithStory {5, 12, 20} and story level 7, the first part saves 13 and the
// second 21; a third finds no boundary and changes nothing, not even the count of enabled parts.
// The boundaries must be in ascending order, because the first match is taken.
void StoryManager::BuyBookPart(int partAmount) {
  if (lastActiveSeason < 0 || lastActiveSeason >= static_cast<int>(seasonsData.size())) return;
  const SeasonData& season = seasonsData[static_cast<size_t>(lastActiveSeason)];
  for (int i = 0; i < partAmount; ++i) {
    // Read anew on each pass, since the next boundary is searched from the level saved by the pass
    // before.
    const int current = storyLevel();
    auto it = std::find_if(season.levelWithStory.begin(), season.levelWithStory.end(),
                           [current](int b) { return b >= current; });
    if (it == season.levelWithStory.end()) continue;
    setStoryLevel(*it + 1);
    GameManager::storyEnableParts = GameManager::storyEnableParts + 1;
  }
}

// Pads to four digits: 7 gives "0007", 42 gives "0042", and 1000 or more is left as it is.
std::string StoryManager::GetLevelName(int levelNo) {
  std::string s;
  if (levelNo < 1000) s += "0";
  if (levelNo < 100) s += "0";
  if (levelNo <= 9) s += "0";
  return s + std::to_string(levelNo);
}

// Disables the season objects only; the active season and the saved progress are untouched. It
// ends at the first season without an object.
void StoryManager::ResetStory() {
  for (int s = 0; s < static_cast<int>(lastLevelInSeason.size()); ++s) {
    if (s >= static_cast<int>(seasons.size()) || !seasons[static_cast<size_t>(s)]) return;
    seasons[static_cast<size_t>(s)]->SeasonDisable();
  }
}

}  // namespace puzzle

namespace puzzle {

void StoryManager::ShowActiveSeasonStory() {
  if (seasonsData.empty()) {
    engine::Log::Error("campaign: no seasons are loaded; no story book opens");
    return;
  }
  // The active season is counted in lastLevelInSeason, a separate table, so it is brought into the
  // range of seasonsData before use.
  int s = std::clamp(lastActiveSeason, 0, static_cast<int>(seasonsData.size()) - 1);
  const auto& story = seasonsData[static_cast<size_t>(s)].levelWithStory;
  // Right after a season change only its first part is open: the previous book has more to read.
  if (s != 0 && (story.size() < 2 || storyLevel() <= story[1])) s -= 1;
  if (!showStory) {
    engine::Log::Error("campaign: no story book in this scene");
    return;
  }
  // The pages must be set up for the season before GoToLastPart can turn to one of them.
  showStory->ShowStoryPages(seasonsData[static_cast<size_t>(s)], s);
  showStory->GoToLastPart(s);
}

// Opens the book of a chosen season, whether or not it is the active one, and unlike
// ShowActiveSeasonStory does not go on to the last part. An index outside the table is logged and
// nothing opens.
void StoryManager::OpenInfoPopup(int season) {
  if (season < 0 || season >= static_cast<int>(seasonsData.size())) {
    engine::Log::Error("out of range,maybe Coming soon?!");
    return;
  }
  if (!showStory) {
    engine::Log::Error("campaign: no story book in this scene");
    return;
  }
  showStory->ShowStoryPages(seasonsData[static_cast<size_t>(season)], season);
}

}  // namespace puzzle
