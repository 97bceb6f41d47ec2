// The competitions' answers to the saved level state: the daily crossword that is ready and
// the challenge crossword in play are kept with the level state and found again after a restart.
#pragma once
#include "puzzle/PuzzleLevelStates.h"

namespace competitions {

class ChallengeManager;
class DailyCrossword;

class DailySavedCrossword : public puzzle::SavedCrossword {
 public:
  explicit DailySavedCrossword(DailyCrossword* daily) : daily_(daily) {}
  std::optional<engine::Json> Saved(const std::string& bundleVersion) override;
  void Restore(const engine::Json& saved) override;

 private:
  DailyCrossword* daily_;
};

class ChallengeSavedCrossword : public puzzle::SavedCrossword {
 public:
  explicit ChallengeSavedCrossword(ChallengeManager* manager) : manager_(manager) {}
  std::optional<engine::Json> Saved(const std::string& bundleVersion) override;
  void Restore(const engine::Json& saved) override;

 private:
  ChallengeManager* manager_;
};

}  // namespace competitions
