/*
 * Forwards saving and restoring of crosswords to the daily crossword and the challenge manager.
 * The adapters keep plain pointers that they neither own nor check, so both targets must exist
 * whenever these calls are made.
 */
#include "competitions/SavedCrosswords.h"

#include "competitions/ChallengeManager.h"
#include "competitions/DailyCrossword.h"

namespace competitions {

std::optional<engine::Json> DailySavedCrossword::Saved(const std::string& bundleVersion) {
  return daily_->SavedCrossword(bundleVersion);
}

void DailySavedCrossword::Restore(const engine::Json& saved) { daily_->RestoreCrossword(saved); }

std::optional<engine::Json> ChallengeSavedCrossword::Saved(const std::string& bundleVersion) {
  return manager_->SavedCrossword(bundleVersion);
}

void ChallengeSavedCrossword::Restore(const engine::Json& saved) { manager_->RestoreCrossword(saved); }

}  // namespace competitions
