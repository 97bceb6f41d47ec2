// The live puzzles as the saved level state sees them: the campaign level in progress comes
// from and goes back to the level controller's designedLevel; the daily and challenge
// crosswords are handed to their owners through the optional hooks.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/GameData.h"

namespace puzzle {

class WordPuzzleManager;

class PuzzleLevelStates : public core::GameData::Puzzles {
 public:
  explicit PuzzleLevelStates(WordPuzzleManager* manager) : manager_(manager) {}

  std::function<std::optional<engine::Json>(const std::string& bundleVersion)> dailyCrossword;
  std::function<std::optional<engine::Json>(const std::string& bundleVersion)> challengeCrossword;
  std::function<void(const engine::Json&)> restoreDailyCrossword;
  std::function<void(const engine::Json&)> restoreChallengeCrossword;

  engine::Json CampaignLevel(const std::string& bundleVersion) override;
  std::optional<engine::Json> DailyCrossword(const std::string& bundleVersion) override;
  std::optional<engine::Json> ChallengeCrossword(const std::string& bundleVersion) override;
  void RestoreDailyCrossword(const engine::Json& saved) override;
  void RestoreChallengeCrossword(const engine::Json& saved) override;
  // A saved copy that does not read (wrong kinds, letters out of range) is logged and
  // dropped: the level then starts afresh from its file.
  void RestoreCampaignLevel(const engine::Json& saved) override;

 private:
  WordPuzzleManager* manager_;
};

}  // namespace puzzle
