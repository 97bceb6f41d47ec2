// Objectives of a campaign level (emeralds to collect, a time limit) and the items placed on
// board tiles: the campaign's emerald and the turn-based duel's bonus item (the daily
// crossword places its special item itself). An item sits on one unlit tile; lighting that
// tile collects it.
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/UI_LevelObjective.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

namespace {
constexpr const char* kSeconds = "\u062b\u0627\u0646\u06cc\u0647";                        // seconds
constexpr const char* kEmeralds = "\u0633\u0646\u06af \u0632\u0645\u0631\u062f";  // emerald stones

// Shows the object before playing, and shows it even when it has no ParticleEffect; a null object
// is skipped.
void PlayParticle(engine::GameObject* o) {
  if (!o) return;
  o->SetActive(true);
  if (auto* p = o->GetComponent<engine::ui::ParticleEffect>()) p->Play();
}

std::string Counter(int collected, int amount) { return std::to_string(collected) + "/" + std::to_string(amount); }
}  // namespace

// Resets the objective widgets, then restores each objective from its stored progress. A text is
// built only for an objective with nothing done yet; these texts decide whether the objective
// panel opens or StartObjectiveLevel runs directly.
void WordPuzzleManager::InitLevelObjective() {
  woodPlace = {-1, -1};
  if (doneObjective) {
    // CollectObjective leaves a callback here that plays the done particle. Finish callbacks also
    // run after a reverse play, so it must go before the tween is rewound.
    doneObjective->onFinished.Clear();
    doneObjective->PlayReverse();
  }
  if (objectiveBoardLbl) objectiveBoardLbl->gameObject().SetActive(false);
  std::string gemText, timeText;
  if (levelObjective.objectives) {
    for (const Objective& o : *levelObjective.objectives) {
      if (o.objectiveType == ObjectiveType::Time) {
        setLevel_time(o.objectiveAmount);
        // An unfinished attempt's clock goes on; a generated level always starts afresh.
        if (level_timer() <= 0 || levelObjective.autoGenerate) setLevel_timer(level_time());
        // Only a full clock is announced. With a limit of 90 and a stored 40 the timer stays at 40
        // and no text is made; with a stored 0 it becomes 90 and the text appears.
        if (level_timer() == level_time()) timeText = " " + std::to_string(level_time()) + " " + kSeconds;
      } else if (o.objectiveType == ObjectiveType::CollectGem) {
        scoreShineTween = gemSet.shine ? gemSet.shine->GetComponent<engine::ui::TweenPosition>() : nullptr;
        objectiveSpecialItemSprite = gemSet.item ? gemSet.item->GetComponent<engine::ui::Sprite>() : nullptr;
        if (objectiveBoard) objectiveBoard->SetActive(true);
        // -1 means no progress is stored yet, while 0 means that every emerald is already
        // collected and must not be refilled. For an amount of 3 and a stored 1, the counter reads
        // "2/3" and no panel text is made.
        if (levelObjective.autoGenerate || gemToCollect == -1) gemToCollect = o.objectiveAmount;
        // Keeps the full amount as the counter's right-hand number, since gemToCollect falls with
        // each collected item.
        gemToCollectUI = o.objectiveAmount;
        const int left = gemToCollect;
        if (objectiveBoardLbl) {
          objectiveBoardLbl->setText(Counter(o.objectiveAmount - left, o.objectiveAmount));
          objectiveBoardLbl->gameObject().SetActive(left != 0);
        }
        if (doneObjective) {
          if (left == 0) doneObjective->PlayForward();
          else doneObjective->PlayReverse();
        }
        if (left == o.objectiveAmount) gemText = " " + std::to_string(left) + " " + kEmeralds;
      }
    }
  }
  // Nothing new to show (no objective, or only resumed ones): the level starts at once.
  if (gemText.empty() && timeText.empty()) StartObjectiveLevel();
  else if (ui_levelObjective) ui_levelObjective->InitObjectivePanel(gemText, timeText);
  else StartObjectiveLevel();
}

// Starts what each objective needs: the clock for a time limit, the first item placement for
// emeralds. The popup is closed only if the objective panel is on top, so another popup stays
// open.
void WordPuzzleManager::StartObjectiveLevel() {
  if (host && host->TopPopup() == PuzzlePopup::levelObjective) host->ClosePopup(true);
  if (!levelObjective.objectives) return;
  // The tutorial may close after the puzzle has changed. Its callback compares this number with
  // the current one, so an old tutorial cannot start the clock of a new level.
  const int serial = puzzleSerial;
  for (const Objective& o : *levelObjective.objectives) {
    if (o.objectiveType == ObjectiveType::Time) {
      // If either tutorial hook is unset, the tutorial counts as seen and the clock starts at
      // once.
      if (!TimeObjectiveDone || !ShowTimeObjectiveTutorial || TimeObjectiveDone()) {
        SetLevelTime();
      } else {
        // The clock waits for the tutorial to close.
        ShowTimeObjectiveTutorial(core::TimeManager::FormatRemain(o.objectiveAmount), [this, serial, alive = lifetime()] {
          if (engine::Alive(alive) && serial == puzzleSerial && !endLevel) SetLevelTime();
        });
      }
    } else if (o.objectiveType == ObjectiveType::CollectGem) {
      // A resumed level with all emeralds collected gets no new item. The routine does its own
      // waiting for the board, so it can be started here and is not held back by the tutorial
      // below.
      if (gemToCollect != 0) StartRoutine(FindObjectiveNewPlace());
      if (ItemObjectiveDone && ShowItemObjectiveTutorial && !ItemObjectiveDone())
        ShowItemObjectiveTutorial(Counter(0, o.objectiveAmount));
    }
  }
}

// Picks the word with the most unlit tiles, takes its last unlit tile, then moves back to avoid a
// crossing. In a five-tile word with only index 4 lit, the candidate is 3; if 3 is a crossing and
// 2 is not, the result is 2. Returns nullopt when no unlit tile is left.
std::optional<std::pair<int, int>> WordPuzzleManager::ChooseItemTile(const Level& level,
                                                                     const std::function<bool(int, int)>& isLit) {
  auto unlit = [&isLit](const WordTilePtr& t) { return t && !isLit(t->x, t->y); };
  const BoardWord* chosen = nullptr;
  int most = 0;
  for (const BoardWordPtr& w : level.boardWords) {
    if (!w) continue;
    int n = 0;
    for (const WordTilePtr& t : w->tiles) n += unlit(t) ? 1 : 0;
    // The strict comparison keeps the first word on a tie, and leaves nothing chosen when every
    // count is 0.
    if (n > most) {
      most = n;
      chosen = w.get();
    }
  }
  if (!chosen) return std::nullopt;
  int candidate = -1;
  for (int j = static_cast<int>(chosen->tiles.size()) - 1; j >= 0; --j)
    if (unlit(chosen->tiles[static_cast<size_t>(j)])) {
      candidate = j;
      break;
    }
  if (candidate < 0) return std::nullopt;
  // Off a crossing, back along the word, while the tile before is unlit.
  auto shared = [&](const WordTilePtr& t) {
    // Crossings are found by coordinates, so it does not matter whether two words share one tile
    // object or hold one each.
    for (const BoardWordPtr& w : level.boardWords) {
      if (!w || w.get() == chosen) continue;
      for (const WordTilePtr& o : w->tiles)
        if (o && o->x == t->x && o->y == t->y) return true;
    }
    return false;
  };
  // Each step back lands on an unlit, non-null tile, so the candidate stays valid. If the tile
  // before is lit, or the word's start is reached, the item stays on the crossing.
  while (candidate > 0 && shared(chosen->tiles[static_cast<size_t>(candidate)]) &&
         unlit(chosen->tiles[static_cast<size_t>(candidate - 1)]))
    --candidate;
  const WordTilePtr& place = chosen->tiles[static_cast<size_t>(candidate)];
  return std::make_pair(place->x, place->y);
}

// Places the item on a freshly chosen tile and plays its appearance. It runs at the level's start
// and again after a collected item, and ends quietly if the puzzle changed during the waits or no
// tile is left.
engine::Routine WordPuzzleManager::FindObjectiveNewPlace() {
  const int serial = puzzleSerial;
  engine::Until backEnabled([this] { return ingameBackEnable; });
  co_await backEnabled;
  // A missing board also ends this wait, so the routine cannot hang on it; the check below then
  // leaves.
  engine::Until boardDone([this] { return !board || board->creatBoardDone; });
  co_await boardDone;
  if (serial != puzzleSerial || endLevel || clearingBoard || !board || !currentLevel) co_return;

  // A position without a board tile is reported as lit, which keeps it from being chosen.
  const auto place = ChooseItemTile(*currentLevel, [this](int x, int y) {
    BoardTile* bt = TileAt(x, y);
    return !bt || bt->isLit();
  });
  if (!place) co_return;
  woodPlace = {static_cast<float>(place->first), static_cast<float>(place->second)};
  // A duel's player who collected the item plays on with it placed anew.
  if (gameTyp == GameTyp::turnBase && myTurn) EnableDisableHoroofCollider(true, false);
  BoardTile* tile = TileAt(place->first, place->second);

  ItemSet* set = nullptr;
  switch (gameTyp) {
    case GameTyp::designed: set = &gemSet; break;
    case GameTyp::turnBase: set = &turnBaseSet; break;
    default: co_return;
  }
  if (!set->item || !tile) co_return;
  set->item->setPosition(tile->gameObject().position());
  if (auto* sprite = set->item->GetComponent<engine::ui::Sprite>(); sprite && tile->image)
    sprite->setSize({tile->image->size().y, tile->image->size().x});
  engine::ui::TweenScale* loop = set->loopTweenScale;
  // The idle loop rests while the appearance plays, so the two scale tweens do not run against
  // each other. The finish callback switches it back on.
  if (loop) loop->setEnabled(false);
  if (auto* appear = set->startTweenScale) {
    // The shrink in CollectObjective uses this same tween and leaves a callback that hides the
    // item. Left in place, it would hide the new item as soon as it had appeared.
    appear->onFinished.Clear();
    appear->onFinished.Add([this, loop] {
      if (loop && enabled()) loop->setEnabled(true);
    });
    set->item->SetActive(true);
    appear->ResetToBeginning();
    appear->PlayForward();
  } else {
    set->item->SetActive(true);
  }
  if (host) host->PlaySound("apearScore");
}

// Plays the collection of the current item. A duel shows the score first, then shrinks the item
// and places the next one; a campaign level lowers the remaining count at once and updates the
// counter when the shine lands.
engine::Routine WordPuzzleManager::CollectObjective() {
  const int serial = puzzleSerial;
  auto alive = lifetime();
  ++itemsCollected;
  // Shrinks the item; `then` runs when it has gone.
  auto shrink = [](ItemSet& set, std::function<void()> then) {
    // Without a tween the item is hidden and the follow-up runs immediately, so the next placement
    // still happens.
    if (!set.startTweenScale) {
      if (set.item) set.item->SetActive(false);
      if (then) then();
      return;
    }
    set.startTweenScale->onFinished.Clear();
    engine::GameObject* item = set.item;
    set.startTweenScale->onFinished.Add([item, then] {
      if (item) item->SetActive(false);
      if (then) then();
    });
    set.startTweenScale->PlayReverse();
  };
  // The shine flies from the item to its counter; `landed` runs when it arrives.
  auto fly = [this](ItemSet& set, engine::GameObject* target, std::function<void()> landed) {
    engine::ui::TweenPosition* tween = set.shine ? set.shine->GetComponent<engine::ui::TweenPosition>() : nullptr;
    // When a part of the flight is missing, the landing step runs at once, because the counter
    // update and the next placement depend on it.
    if (!tween || !set.item || !target) {
      if (landed) landed();
      return;
    }
    set.shine->SetActive(true);
    tween->duration = specialScoreShineTime;
    tween->onFinished.Clear();
    engine::GameObject* parent = set.shine->parent();
    // Both ends are converted into the space of the shine's parent, as the item and the target may
    // sit under other parents.
    tween->from = parent ? parent->InverseTransformPoint(set.item->position()) : set.item->position();
    tween->to = parent ? parent->InverseTransformPoint(target->position()) : target->position();
    tween->ResetToBeginning();
    tween->onFinished.Add(std::move(landed));
    tween->PlayForward();
    if (host) host->PlaySound("scoreTail");
  };
  auto again = [this, serial, alive] {
    if (engine::Alive(alive) && serial == puzzleSerial) StartRoutine(FindObjectiveNewPlace());
  };

  switch (gameTyp) {
    case GameTyp::turnBase: {
      co_await engine::Seconds(objectiveTimeDelay);
      // The puzzle may have changed during the delay; nothing of this duel may then be scored or
      // shown.
      if (serial != puzzleSerial) co_return;
      if (host) host->CheckChallengeWinConditions("turn_base_objective", 1);
      if (objectiveScorelLbl) {
        objectiveScorelLbl->setText("+" + std::to_string(static_cast<int>(objectiveScore)));
        objectiveScorelLbl->gameObject().SetActive(true);
      }
      auto finish = [this, serial, alive, again, shrink] {
        if (!engine::Alive(alive) || serial != puzzleSerial) return;
        if (objectiveScorelLbl) objectiveScorelLbl->gameObject().SetActive(false);
        if (host) {
          host->PlaySound("specialScoreSound");
          host->PlaySound("scoreTail");
        }
        PlayParticle(turnBaseSet.particle);
        if (turnBaseSet.shine) turnBaseSet.shine->SetActive(false);
        shrink(turnBaseSet, [this, again] {
          again();
          collectObjective = 0;
        });
      };
      if (objectiveScoreTweeen) {
        objectiveScoreTweeen->onFinished.Clear();
        objectiveScoreTweeen->onFinished.Add(finish);
        objectiveScoreTweeen->ResetToBeginning();
        objectiveScoreTweeen->PlayForward();
      } else {
        finish();
      }
      break;
    }
    case GameTyp::designed: {
      if (host) host->CheckChallengeWinConditions("objective", 1);
      // Lowered before the flight, so the landing reads the new value: with 2 of 3 left it becomes
      // 1, the counter shows "2/3" and another item is placed. The test keeps 0 and the unset -1
      // from being lowered.
      if (gemToCollect > 0) gemToCollect = gemToCollect - 1;
      engine::GameObject* shine = gemSet.shine;
      fly(gemSet, objectiveBoard, [this, shine, serial, alive, again] {
        if (!engine::Alive(alive) || serial != puzzleSerial) return;
        const int left = gemToCollect;
        // The clamp keeps a negative remainder from showing more collected than the total.
        if (objectiveBoardLbl) objectiveBoardLbl->setText(Counter(gemToCollectUI - std::max(0, left), gemToCollectUI));
        if (host) host->PlaySound("specialScoreSound");
        PlayParticle(gemSet.particle);
        if (shine) shine->SetActive(false);
        if (left <= 0) {
          if (doneObjective) {
            // The callback is replaced before the tween plays, so the particle bursts once, at the
            // end of the forward play.
            doneObjective->onFinished.Clear();
            engine::GameObject* particle = doneParticle;
            doneObjective->onFinished.Add([particle] { PlayParticle(particle); });
          }
          if (host) host->PlaySound("findPlayer");
          if (doneObjective) doneObjective->PlayForward();
          if (objectiveBoardLbl) objectiveBoardLbl->gameObject().SetActive(false);
        } else {
          again();
        }
      });
      // Runs alongside the flight, which has already read the item's position. It needs no
      // follow-up, as the landing step decides whether another item comes.
      shrink(gemSet, nullptr);
      break;
    }
    default: break;
  }
}

}  // namespace puzzle
