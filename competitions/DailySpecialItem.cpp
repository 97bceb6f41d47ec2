/*
 * Runs a loop for each daily puzzle, driven by Update. A changed puzzleSerial makes Update call
 * Begin, which clears the flags and starts FindObjectiveNewPlace; once that routine has set
 * placed_, Update watches the tile at at_ and starts CollectObjective when it is lit.
 * CollectObjective ends by starting the next placement, so the loop goes on until no tile can be
 * chosen or the puzzle ends. Both routines carry the serial they were started with and compare it
 * after waiting, since the puzzle may have changed meanwhile.
 */
#include "competitions/DailySpecialItem.h"

#include "competitions/DailyCrossword.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/UIManager.h"

namespace competitions {

using puzzle::GameTyp;

void DailySpecialItem::Update() {
  puzzle::WordPuzzleManager* wpm = wordPuzzleManager;
  if (!wpm) return;
  const bool daily = wpm->gameTyp == GameTyp::daily && wpm->currentLevel && !wpm->endLevel;
  if (!daily) {
    // During a collection the item stays visible here, because CollectObjective shrinks and hides
    // it itself.
    if (specialItem && specialItem->activeSelf() && !collecting_) specialItem->SetActive(false);
    // Forgetting the serial makes Begin run again when a daily puzzle returns, even if it has the
    // same puzzleSerial as before.
    serial_ = -1;
    return;
  }
  if (serial_ != wpm->puzzleSerial) {
    serial_ = wpm->puzzleSerial;
    Begin();
    return;
  }
  if (placed_ && !collecting_) {
    puzzle::BoardTile* tile = wpm->TileAt(at_.first, at_.second);
    if (tile && tile->isLit()) {
      // Cleared before the routine starts, so the next frame cannot collect the same tile twice.
      placed_ = false;
      StartRoutine(CollectObjective(serial_));
    }
  }
}

void DailySpecialItem::Begin() {
  placed_ = false;
  collecting_ = false;
  if (specialItem) specialItem->SetActive(false);
  if (wordPuzzleManager) wordPuzzleManager->woodPlace = {-1, -1};
  // The item scores only with the feature of this version on.
  if (!core::GameManager::instance || !core::GameManager::instance->IsFeatureKey()) return;
  const bool online = core::Utils::IsConnected();
  if (score) score->SetActive(online);
  if (noInternetScore) noInternetScore->SetActive(!online);
  StartRoutine(FindObjectiveNewPlace(serial_));
}

engine::Routine DailySpecialItem::FindObjectiveNewPlace(int serial) {
  puzzle::WordPuzzleManager* wpm = wordPuzzleManager;
  co_await engine::Until([wpm] { return wpm->ingameBackEnable && wpm->board && wpm->board->creatBoardDone; });
  // The wait can span many frames, so the puzzle is checked again before its level is read.
  if (serial != wpm->puzzleSerial || wpm->endLevel || wpm->clearingBoard || !wpm->currentLevel) co_return;
  auto choice = puzzle::WordPuzzleManager::ChooseItemTile(*wpm->currentLevel, [wpm](int x, int y) {
    puzzle::BoardTile* t = wpm->TileAt(x, y);
    return t && t->isLit();
  });
  // With no tile to choose the routine ends, and nothing starts another placement until Begin runs
  // again.
  if (!choice) co_return;
  // Written before the network check, so the place is recorded even when no item is shown.
  wpm->woodPlace = {static_cast<float>(choice->first), static_cast<float>(choice->second)};
  if (!core::Utils::IsConnected()) {
    if (score) score->SetActive(false);
    if (noInternetScore) noInternetScore->SetActive(true);
    co_return;
  }
  engine::GameObject* tileObject = wpm->board->TileObject(choice->first, choice->second);
  if (!tileObject || !specialItem) co_return;
  at_ = *choice;
  specialItem->setPosition(tileObject->position());
  // As big as the tile it sits on (its image turned a quarter, as the level's gems are).
  puzzle::BoardTile* tile = wpm->TileAt(choice->first, choice->second);
  // Width and height are swapped for the quarter turn: a tile image of 80 by 100 gives the sprite
  // a size of 100 by 80.
  if (auto* sprite = specialItem->GetComponent<engine::ui::Sprite>(); sprite && tile && tile->image)
    sprite->setSize({tile->image->size().y, tile->image->size().x});
  specialItem->SetActive(true);
  if (wpm->host) wpm->host->PlaySound("apearScore");
  if (startTweenScale) {
    startTweenScale->ResetToBeginning();
    startTweenScale->PlayForward();
  }
  // Set last, so Update starts watching at_ only when the item is in place; each early exit above
  // leaves it false.
  placed_ = true;
}

engine::Routine DailySpecialItem::CollectObjective(int serial) {
  if (!score || !score->activeSelf()) co_return;
  collecting_ = true;
  puzzle::WordPuzzleManager* wpm = wordPuzzleManager;
  shell::PortsOf(dailyCrossword ? dailyCrossword->ui : nullptr).competitions().CheckChallengeWinConditions("gem", 1);
  // Counted before the first wait, so the coin is already in the prefs if the animation is cut
  // short.
  engine::Prefs::SetInt(puzzle::WordPuzzleManager::kCollectScoreCoin, puzzle::WordPuzzleManager::collectScoreCoin() + 1);
  ++collected;
  if (scoreShine && specialItem) {
    const engine::Vec2 from = specialItem->position(), to = score->position();
    scoreShine->setPosition(from);
    scoreShine->SetActive(true);
    if (wpm->host) wpm->host->PlaySound("scoreTail");
    const double start = engine::Time::time();
    for (;;) {
      // k is the share of the flight done: with 0.3 s, 0.15 s after the start gives 0.5, halfway
      // to the score. A time of zero or less gives 1 at once, which also avoids dividing by zero.
      const float k = specialScoreShineTime > 0
                          ? std::min(1.0f, static_cast<float>((engine::Time::time() - start) / specialScoreShineTime))
                          : 1.0f;
      scoreShine->setPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
      // Tested after the move, so the shine has been put on the score before the loop ends.
      if (k >= 1) break;
      co_await engine::NextFrame();
    }
    scoreShine->SetActive(false);
  }
  if (wpm->host) wpm->host->PlaySound("specialScoreSound");
  if (dailyCrossword) dailyCrossword->AddSpecialScore();
  if (shineParticle) shineParticle->Play();
  wpm->ScoreTutorial();
  // The item shrinks away before the next one is placed.
  if (startTweenScale && specialItem && specialItem->activeSelf()) {
    // Handlers left on the tween would otherwise also run when the reverse play finishes.
    startTweenScale->onFinished.Clear();
    startTweenScale->PlayReverse();
    co_await engine::Until([this] { return !startTweenScale->enabled(); });
  }
  if (specialItem) specialItem->SetActive(false);
  collecting_ = false;
  // If the puzzle changed during the animation, Update's call of Begin takes care of placing, so
  // this routine must not start a second placement.
  if (serial == wpm->puzzleSerial && !wpm->endLevel) StartRoutine(FindObjectiveNewPlace(serial));
}

}  // namespace competitions
