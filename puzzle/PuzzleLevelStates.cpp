/*
 * Turns the levels in play into saved JSON records and back. The campaign level is converted here,
 * between the controller's designedLevel and a LevelData record, while the daily and challenge
 * crosswords pass straight through to their own objects. Without a controller, saving yields a
 * default record and restoring does nothing.
 */
#include "puzzle/PuzzleLevelStates.h"

#include <memory>

#include "engine/core/Log.h"
#include "puzzle/Level.h"
#include "puzzle/LevelData.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

engine::Json PuzzleLevelStates::CampaignLevel(const std::string& bundleVersion) {
  if (!manager_ || !manager_->designedLevel) return LevelData().ToJson();
  const Level& level = *manager_->designedLevel;
  // A copy is stamped with the bundle under which the level was first started.
  return LevelData::Of(level, level.bundleVersion.empty() ? bundleVersion : level.bundleVersion).ToJson();
}

std::optional<engine::Json> PuzzleLevelStates::DailyCrossword(const std::string& bundleVersion) {
  return dailyCrossword->Saved(bundleVersion);
}

std::optional<engine::Json> PuzzleLevelStates::ChallengeCrossword(const std::string& bundleVersion) {
  return challengeCrossword->Saved(bundleVersion);
}

void PuzzleLevelStates::RestoreDailyCrossword(const engine::Json& saved) {
  dailyCrossword->Restore(saved);
}

void PuzzleLevelStates::RestoreChallengeCrossword(const engine::Json& saved) {
  challengeCrossword->Restore(saved);
}

void PuzzleLevelStates::RestoreCampaignLevel(const engine::Json& saved) {
  if (!manager_) return;
  // The record is read into a local first, so a bad save leaves the current level as it was.
  LevelData data;
  std::string error;
  if (!LevelData::FromJson(saved, data, error)) {
    engine::Log::Error("saved campaign level dropped: " + error);
    return;
  }
  auto level = std::make_shared<Level>();
  level->levelNumber = data.levelNO;
  level->isDone = data.isDone;
  level->Horoof = data.horoof;
  level->boardWords = data.boardWord;
  // The hidden words stay the level's own (the file's, filled in when it starts), never the copy's.
  if (manager_->designedLevel && manager_->designedLevel->levelNumber == level->levelNumber)
    level->hidenWords = manager_->designedLevel->hidenWords;
  level->findHidenWords = data.foundHidenWord;
  level->modified = data.modified;
  level->bundleVersion = data.version;
  // Installed last, once complete, so the controller never holds a half-filled level.
  manager_->designedLevel = level;
}

}  // namespace puzzle
