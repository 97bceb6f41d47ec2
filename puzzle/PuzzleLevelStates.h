// The live puzzles as the saved level state sees them: the campaign level in progress comes
// from and goes back to the level controller's designedLevel; the daily and challenge
// crosswords are handed to their owners through their SavedCrossword answers.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/GameData.h"

namespace puzzle {

class WordPuzzleManager;

// A crossword whose owner is built after the level controller (the daily crossword, the
// challenge): its copy for the saved level state and its restore. The owner implements it and
// registers it from its scene part; these bodies are a game without that owner: nothing is
// saved and nothing restored.
class SavedCrossword {
 public:
  virtual ~SavedCrossword() = default;
  virtual std::optional<engine::Json> Saved(const std::string& bundleVersion) { return std::nullopt; }
  virtual void Restore(const engine::Json& saved) {}
};

class PuzzleLevelStates : public core::GameData::Puzzles {
 public:
  explicit PuzzleLevelStates(WordPuzzleManager* manager) : manager_(manager) {}

  // The owners' answers, kept as long as the scene that keeps this.
  std::unique_ptr<SavedCrossword> dailyCrossword = std::make_unique<SavedCrossword>();
  std::unique_ptr<SavedCrossword> challengeCrossword = std::make_unique<SavedCrossword>();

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
