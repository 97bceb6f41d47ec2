// Judging a released word, lighting a found board word, and the level-end check.
#include <algorithm>

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/BoardWordPayload.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

// A missing animator gives an empty name, so comparing it with a state name simply fails and
// callers need no null test.
std::string WordPuzzleManager::BirdState() const {
  return birdAniamton ? birdAniamton->currentStateName() : std::string();
}

void WordPuzzleManager::BirdTrigger(const std::string& trigger) {
  if (birdAniamton) birdAniamton->SetTrigger(trigger);
}

// ---- judging ----

void WordPuzzleManager::CheckWordInBoard() {
  const std::string word = BuildWordFromHoroof(builtWord);
  if (gameTyp == GameTyp::turnBase && !myTurn) return;  // not the player's turn: no verdict
  if (!currentLevel) return;
  // The create-word tutorial listens to its one word: any other is let go without a verdict
  // (it stays in the result label until a later word gets one).
  if (createWordTutorial && word != ExpectedTutorialWord()) return;
  // Copied now, because the callback runs after the cells have lit and createWordTutorial may have
  // changed by then.
  const bool tutorialWord = createWordTutorial;
  CheckBuiltWord(currentLevel->boardWords, word, [this, tutorialWord] {
    if (tutorialWord) CreateWordTutorialWordLit();
    // Tested again because the level can go away during the lighting that comes before this
    // callback.
    if (currentLevel) CheckCrosswordCondition(currentLevel->boardWords);
  });
}

void WordPuzzleManager::CheckBuiltWord(const std::vector<BoardWordPtr>& boardWords, const std::string& word,
                                       std::function<void()> onTrue) {
  // Counts the words being judged at the same time. Two words released in quick succession make it
  // 2; the one that finishes first skips onTrue, and the one that finishes with the count at 1
  // runs it, so the level check waits for both.
  ++checkCrossword;
  auto onFalse = [this, word] {
    // A word from the hidden lists has already set its own wordType, so the wrong verdict must not
    // follow it.
    if (CheckHidenWord(word)) return;
    // The call also counts the miss. When it lights the lamp the bird is already sent its Hint
    // trigger, so the shock is left out.
    if (!ShowHint()) {
      BirdTrigger("Shok");
      if (host) host->PlaySound("shock");
    }
    wordType = WordType::Wrong;
  };
  StartRoutine(CheckWordInCrossWord(boardWords, word, std::move(onTrue), std::move(onFalse)));
}

// The vector, the word and the callbacks are taken by value because the routine runs on after its
// caller has returned; references to the caller's locals would dangle after the first wait.
engine::Routine WordPuzzleManager::CheckWordInCrossWord(std::vector<BoardWordPtr> boardWords, std::string word,
                                                        std::function<void()> onTrue,
                                                        std::function<void()> onFalse) {
  // The count belongs to the puzzle that raised it: a routine outliving its puzzle (a repeat's
  // panel still showing when the player leaves and starts again) must not lower the next
  // puzzle's count, or that level could never end.
  const int serial = puzzleSerial;
  bool matched = false;
  for (const BoardWordPtr& boardWord : boardWords) {
    // There is no break after a match, so a word that stands on the board twice is handled at both
    // places, one after the other.
    if (!boardWord || boardWord->word != word) continue;
    matched = true;
    if (boardWord->isOn) {
      wordType = WordType::Repeat;
      // A repeated word counts toward the lamp just as a wrong one does. The bird reacts to the
      // repeat only if the lamp stayed dark and the bird is idle.
      if (!ShowHint() && BirdState() == "BirdIdel") {
        if (host) host->PlaySound("reapet");
        BirdTrigger("Reapet");
      }
      ShowWordInCrossWord(boardWord, triggerType::Reapet);
      co_await ShowDuplicatePanelPanel(duplicateWordPanel);
    } else {
      wordType = WordType::Correct;
      wrongOrDuplicateWord = 0;
      ingameBackEnable = false;
      co_await TurnOnWordBoard(boardWord, tileSpawnPoint, true);
    }
    if (serial != puzzleSerial) co_return;
  }
  if (!matched) {
    onFalse();
  } else if (checkCrossword == 1) {
    onTrue();
    ingameBackEnable = true;
  }
  --checkCrossword;
}

bool WordPuzzleManager::CheckHidenWord(const std::string& word) {
  if (!currentLevel) return false;
  auto has = [&word](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), word) != list.end();
  };
  // The found list must be asked first. AddWordToFindHideWord leaves the word in hidenWords, so
  // asking that list first would reward the same word again.
  if (has(currentLevel->findHidenWords)) {
    // The bird's repeat sound is the shake's own; the lamp may light on top of it.
    ShakeHidenWordIcon();
    ShowHint();
    wordType = WordType::Repeat;
    return true;
  }
  if (has(currentLevel->hidenWords)) {
    AddWordToFindHideWord(word);
    wrongOrDuplicateWord = 0;
    // Comes after AddWordToFindHideWord, which raises findHidenWord, so the bar gets the new
    // total.
    if (host) host->UpdateProgressbar(GameManager::findHidenWord);
    wordType = WordType::Correct;
    return true;
  }
  return false;
}

// Counts wrong and repeated words in a row; a correct one sets the count back to 0. With a limit
// of 3, two calls return false, and the third lights the lamp, returns true and starts over. True
// tells the caller that the bird already has its reaction.
bool WordPuzzleManager::ShowHint() {
  ++wrongOrDuplicateWord;
  if (wrongOrDuplicateWord < WrongOrDuplicateWordToShowHint) return false;
  wrongOrDuplicateWord = 0;
  ++hintLampShown;
  ShowHintTutorial();
  if (hintLampOn) hintLampOn->SetActive(true);
  if (hintLampOff) hintLampOff->SetActive(false);
  StartRoutine(HintLampRoutine());
  BirdTrigger("Hint");
  return true;
}

engine::Routine WordPuzzleManager::HintLampRoutine() {
  // The lamp stays lit for the length of its own animation (hintLampClipLength without one).
  auto* glow = hintLampOn ? hintLampOn->GetComponent<engine::ui::Animator>() : nullptr;
  if (glow) glow->Play("Glow");
  co_await engine::Seconds(glow ? glow->ClipLength("Glow") : hintLampClipLength);
  // Undoes the switch made in ShowHint, so the lit and the dark lamp objects swap places again.
  if (hintLampOn) hintLampOn->SetActive(false);
  if (hintLampOff) hintLampOff->SetActive(true);
}

engine::Routine WordPuzzleManager::ShowDuplicatePanelPanel(engine::GameObject* panel) {
  ++duplicatePanelShown;
  if (!panel) co_return;
  // The panel can be destroyed during the waits, and a raw pointer cannot tell. This weak pointer
  // is asked before the panel is used again.
  std::weak_ptr<const void> alive = panel->lifetime();
  panel->SetActive(true);
  // The panel stays while its animation plays (a panel without one: duplicatePanelTime).
  if (auto* animation = panel->GetComponent<engine::ui::Animator>()) {
    animation->Play("Show");
    // The lifetime test has to stand first: the animator belongs to the panel and must not be
    // touched once the panel is gone.
    co_await engine::While([alive, animation] { return engine::Alive(alive) && animation->IsInState("Show"); });
  } else {
    co_await engine::NextFrame();
    co_await engine::Seconds(duplicatePanelTime);
  }
  if (engine::Alive(alive)) panel->SetActive(false);
}

// Tells whether a tutorial word is already lit: 1 asks for firstWordTutorial, 2 for
// secondeWordTutorial, and other numbers give false.
bool WordPuzzleManager::CheckWord(int wordIndex) const {
  if (!currentLevel || (wordIndex != 1 && wordIndex != 2)) return false;
  const std::string& wanted = wordIndex == 1 ? firstWordTutorial : secondeWordTutorial;
  for (const BoardWordPtr& w : currentLevel->boardWords)
    if (w && w->isOn && w->word == wanted) return true;
  return false;
}

// ---- lighting ----

engine::Routine WordPuzzleManager::TurnOnWordBoard(BoardWordPtr boardWord, engine::GameObject* baba, bool turn) {
  if (clearingBoard || !boardWord) co_return;
  // A later puzzle, or a cleared board, ends this lighting at its next step.
  const int serial = puzzleSerial;
  // Two tests are needed: clearingBoard covers the present board going away, while the serial
  // catches a newer puzzle for which that flag may be false again.
  auto stopped = [this, serial] { return clearingBoard || serial != puzzleSerial; };
  if (gameTyp == GameTyp::turnBase && turn) EnableDisableHoroofCollider(false, false);
  bool hitObjective = false;
  // Starts at the word's length and drops for cells that bring nothing new. A five-cell word with
  // two cells already lit by crossings ends at 3, the number handed to CalculateScore.
  int newlyLit = static_cast<int>(boardWord->tiles.size());
  const std::string state = BirdState();
  if (state == "BirdIdel" || state == "BirdSound") {
    if (host) host->PlaySound("correctWord");
    BirdTrigger("Happy");
  }
  const int levelNumber = currentLevel ? currentLevel->levelNumber : 0;
  std::weak_ptr<const void> babaAlive = baba ? baba->lifetime() : std::weak_ptr<const void>();
  // Starts at the word's first tile, so the score has a tile to refer to even when no cell is
  // newly lit.
  WordTilePtr lastLit = boardWord->tiles.empty() ? nullptr : boardWord->tiles.front();
  for (const WordTilePtr& tile : boardWord->tiles) {
    if (stopped()) co_return;
    if (!tile) continue;
    if (tile->isOn) {
      --newlyLit;
      continue;
    }
    BoardTile* boardTile = TileAt(tile->x, tile->y);
    if (!boardTile) {
      // No tile, nothing lit: no points for it either.
      engine::Log::Warning("TurnOnWordBoard => levelNo = " + std::to_string(levelNumber));
      --newlyLit;
      continue;
    }
    if (boardTile->onParticle) {
      boardTile->onParticle->gameObject().SetActive(true);
      boardTile->onParticle->Play();
    }
    if (boardTile->tailParticle) {
      boardTile->tailParticle->gameObject().SetActive(true);
      boardTile->tailParticle->Play();
    }
    boardTile->PlayWordSound();
    if (host) host->PlaySound("placeWord");
    // A cell lit through a crossing word still plays its particles and sounds, but it earns no
    // points and its letter does not fly in again.
    if (boardTile->isLit()) {
      --newlyLit;
      continue;
    }
    lastLit = tile;
    engine::GameObject* image = boardTile->activeImage;
    if (image) {
      if (boardTile->activeTweenPosition) boardTile->activeTweenPosition->ResetToBeginning();
      if (boardTile->activeTweenAlpha) boardTile->activeTweenAlpha->ResetToBeginning();
      image->SetActive(true);
      boardTile->HideArrows();
      // The image first goes to the origin of baba and then back under its own tile. The local
      // position it has after that is where the tween starts, so these steps must come before it
      // is read.
      if (baba && engine::Alive(babaAlive)) {
        image->SetParent(baba, false);
        image->setLocalPosition({0, 0});
      }
      image->SetParent(&boardTile->gameObject(), true);
      image->SetSiblingIndex(0);
      image->setLocalScale({1, 1});
      if (auto* tp = boardTile->activeTweenPosition) {
        tp->from = image->localPosition();
        tp->to = {0, 0};
        tp->duration = activeTileMoveTime;
        tp->ResetToBeginning();
        // Removes the callbacks of an earlier lighting; otherwise the landing sound and the score
        // display would pile up on the same tween.
        tp->onFinished.Clear();
        tp->onFinished.Add([this] {
          if (host) host->PlaySound("placedTile");
        });
      } else {
        image->setLocalPosition({0, 0});
      }
      if (auto* ta = boardTile->activeTweenAlpha) {
        ta->from = 0;
        ta->to = 1;
        ta->duration = activeTileAlphaTime;
        ta->ResetToBeginning();
      }
      if (boardTile->animator) boardTile->animator->SetTrigger("On");
      if (gameTyp == GameTyp::turnBase && boardTile->onlineScoreLbl) {
        // The tile's points show when its letter has landed.
        if (boardTile->activeTileUIWidget) boardTile->onlineScoreLbl->setSize(boardTile->activeTileUIWidget->size());
        boardTile->onlineScoreLbl->setText("+" + std::to_string(static_cast<int>(tileScore)));
        if (auto* tp = boardTile->activeTweenPosition) {
          // The tile may be destroyed while its letter flies, so the callback carries the lifetime
          // along with the pointer.
          std::weak_ptr<const void> tileAlive = boardTile->lifetime();
          tp->onFinished.Add([boardTile, tileAlive] {
            if (engine::Alive(tileAlive)) boardTile->ShowScoreOnline();
          });
        } else {
          boardTile->ShowScoreOnline();
        }
      }
      // Played last, once the ends, the durations and the landing callbacks are in place.
      if (boardTile->activeTweenPosition) boardTile->activeTweenPosition->PlayForward();
      if (boardTile->activeTweenAlpha) boardTile->activeTweenAlpha->PlayForward();
    }
    // Coins are paid only on the level right after lastLevel: with lastLevel at 11, level 12 pays
    // and a replay of level 9 does not.
    if (levelNumber >= 0 && tile->hasCoin && levelNumber == GameManager::lastLevel + 1) {
      GameManager::source_inGame_coin = GameManager::source_inGame_coin + 1;
      GameManager::goldCoin = GameManager::goldCoin + 1;
      if (host) host->ResourceEvent(true, "Coin", 1, "InGame", "InGame");
      if (boardTile->coin) {
        engine::GameObject* coin = boardTile->coin;
        std::weak_ptr<const void> coinAlive = coin->lifetime();
        // The coin leaves when the letter has landed.
        core::Utils::TimerStart(this, activeTileMoveTime, [this, coin, coinAlive] {
          if (engine::Alive(coinAlive) && !coin->destroyPending()) CoinMover(coin);
        });
      }
    }
    // The pause makes the letters come one after another. The board can change during it, hence
    // the second stop test.
    co_await engine::Seconds(activeTileInstantiateDelatTime);
    if (stopped()) co_return;
    const bool itemGame = gameTyp == GameTyp::designed || gameTyp == GameTyp::turnBase;
    // Cells that were already lit have left the loop body earlier, so only a newly lit cell can
    // collect the item.
    if (itemGame && static_cast<int>(woodPlace.x) == tile->x && static_cast<int>(woodPlace.y) == tile->y) {
      collectObjective = StartRoutine(CollectObjective());
      hitObjective = true;
    }
  }
  lastNewlyLitCount = newlyLit;
  // Shared ownership, because this routine and ScoreCount both use the flag and either may end
  // first.
  auto scoring = std::make_shared<bool>(false);
  if (gameTyp == GameTyp::turnBase) {
    int combo;
    if (turn) {
      // A lighting by one side sets the other side's combo to 0. Two in a row by the player give a
      // combo of 2.
      setP2Combo(0);
      setMyCombo(combo = myCombo() + 1);
    } else {
      setMyCombo(0);
      setP2Combo(combo = p2Combo() + 1);
    }
    if (onlineMatch) {
      if (onlineMatch->ai_Player() && combo > 1) onlineMatch->AI_SetEmojiOn();
      *scoring = true;
      // The flag must be true before this start. ScoreCount may finish at once and clear it; set
      // afterwards, it would stay true and the wait at the end would not finish.
      calculateScore = StartRoutine(ScoreCount(onlineMatch->CalculateScore(turn, newlyLit, hitObjective, lastLit), scoring));
      if (hitObjective && !turn && onlineMatch->ai_Player()) onlineMatch->AI_SetHitObjective();
    }
    // The player keeps the letters only for a word that collected the item on their turn, and
    // gets them back once the item has its new place (FindObjectiveNewPlace): a word entered
    // before would move the item elsewhere here than on the other player's board.
    if (turn) EnableDisableHoroofCollider(false, false);
  }
  co_await engine::Seconds(activeTileMoveTime + activeTileInstantiateDelatTime);
  if (stopped()) co_return;
  // Comes after the last wait for the letters, so a lighting stopped earlier does not mark its
  // word here. For a hint the mark falls on the one-cell copy, not on a word of the level.
  boardWord->isOn = true;
  TurnOnOnlineTiles(boardWord, turn, hitObjective);
  co_await engine::NextFrame();
  // A named wait: see OpenEndGamePanel.
  engine::Until scored([scoring] { return !*scoring; });
  if (*scoring) co_await scored;
}

// Wraps the score routine so that TurnOnWordBoard, which runs beside it, can see its end through
// the flag.
engine::Routine WordPuzzleManager::ScoreCount(engine::Routine score, std::shared_ptr<bool> running) {
  co_await std::move(score);
  *running = false;
}

void WordPuzzleManager::TurnOnOnlineTiles(const BoardWordPtr& boardWord, bool turn, bool hitObjective) {
  const bool ai = onlineMatch && onlineMatch->ai_Player();
  // A collected item holds back the change of turn, both here for the ai player and in the last
  // line for the local one.
  if (!turn && !hitObjective && ai) SetTurn(true);
  // Only the player's own lightings go out; a word that came from the other side has turn false
  // and is not sent back.
  if (!((gameTyp == GameTyp::realTime || gameTyp == GameTyp::turnBase) && turn)) return;
  if (onlineMatch) onlineMatch->SendChanges(BoardWordPayload::Write(*boardWord));
  if (gameTyp == GameTyp::realTime && onlineMatch) onlineMatch->UpdataProgress(true);
  if (gameTyp == GameTyp::turnBase && !hitObjective) SetTurn(false);
}

void WordPuzzleManager::CoinMover(engine::GameObject* coin) {
  if (!coin) return;
  // Read before the coin changes parent, because CoinFlight returns it to this tile afterwards.
  engine::GameObject* home = coin->parent();
  // The host's counter is preferred over coindistination, and the last argument to CoinFlight says
  // which of the two was chosen.
  engine::GameObject* hostCounter = host ? host->CoinDestination() : nullptr;
  engine::GameObject* destination = hostCounter ? hostCounter : coindistination;
  if (destination) coin->SetParent(destination, true);
  StartRoutine(CoinFlight(coin->lifetime(), coin, home ? home->lifetime() : std::weak_ptr<const void>(), home,
                          hostCounter != nullptr));
}

engine::Routine WordPuzzleManager::CoinFlight(std::weak_ptr<const void> coinAlive, engine::GameObject* coin,
                                              std::weak_ptr<const void> homeAlive, engine::GameObject* home,
                                              bool toHost) {
  const engine::Vec2 from = coin->localPosition();
  const float duration = 0.5f;
  float t = 0;
  while (t < duration) {
    co_await engine::NextFrame();
    if (!engine::Alive(coinAlive)) co_return;
    t += engine::Time::deltaTime();
    // The target is the local origin of the coin's new parent. The cap stops an overshoot on the
    // last frame: 0.52 seconds of 0.5 gives 1 and not 1.04.
    coin->setLocalPosition(engine::Vec2::Lerp(from, {0, 0}, std::min(1.0f, t / duration)));
  }
  if (toHost) {
    host->CoinLanded();
  } else {
    // Counts landed coins. goldCoin was already raised in TurnOnWordBoard before the flight, so
    // this number follows what the player sees arrive.
    ++lastUIcoin;
    if (coinLbl) coinLbl->setText(std::to_string(lastUIcoin));
    if (coinBaba)
      for (int i = 0; i < coinBaba->childCount(); ++i)
        if (auto* p = coinBaba->child(i)->GetComponent<engine::ui::ParticleEffect>()) p->Play();
    if (coinAnimator) coinAnimator->SetTrigger("Collect");
  }
  if (host) host->PlaySound("InstantiatCoinSound");
  // The flown coin goes back, hidden, to its tile (the tile still refers to it), or away
  // with the tile when that is gone already.
  coin->SetActive(false);
  if (home && engine::Alive(homeAlive) && !home->destroyPending()) coin->SetParent(home, false);
  else engine::GameObject::Destroy(coin);
}

void WordPuzzleManager::CheckCrosswordCondition(const std::vector<BoardWordPtr>& boardWords) {
  ingameBackEnable = false;
  std::vector<BoardWordPtr> offBoardwords;
  // A level ends once: a later check (a hint or a word whose lighting ends after the last
  // word) finds endLevel set and leaves the completion alone.
  if (CheckBoardWords(boardWords, offBoardwords) && !endLevel && !clearingBoard) {
    // Set before the two calls, so that another check arriving while they work does not end the
    // level a second time.
    endLevel = true;
    ClearLevel(boardWords);
    WinFunctions();
  }
  ingameBackEnable = true;
}

// Also brings the word marks up to date: a word whose cells were all lit by crossings or hints
// becomes on here without having been entered. The unfinished words go to offBoardwords, and null
// entries do not block the end.
bool WordPuzzleManager::CheckBoardWords(const std::vector<BoardWordPtr>& boardWords,
                                        std::vector<BoardWordPtr>& offBoardwords) {
  // No board words is a board set aside (time-up) or not yet there, never a finished one.
  if (boardWords.empty()) return false;
  for (const BoardWordPtr& w : boardWords) {
    if (!w || w->isOn) continue;
    if (CheckTiles(w->tiles)) w->isOn = true;
    else offBoardwords.push_back(w);
  }
  return offBoardwords.empty();
}

// Does not stop at the first unlit cell, because it also sets isOn for the lit tiles on the way. A
// null tile or a position without a BoardTile gives false at once, and an empty list gives true.
bool WordPuzzleManager::CheckTiles(const std::vector<WordTilePtr>& tiles) {
  size_t lit = 0;
  for (const WordTilePtr& t : tiles) {
    if (!t) return false;
    BoardTile* bt = TileAt(t->x, t->y);
    if (!bt) return false;
    if (bt->isLit()) {
      t->isOn = true;
      ++lit;
    }
  }
  return lit == tiles.size();
}

void WordPuzzleManager::ShowWordInCrossWord(const BoardWordPtr& boardWord, triggerType trigger) {
  if (!boardWord) return;
  for (const WordTilePtr& t : boardWord->tiles) {
    BoardTile* bt = t ? TileAt(t->x, t->y) : nullptr;
    if (!bt) {
      const bool open = EndGamePanels && EndGamePanels->activeSelf();
      engine::Log::Warning("ShowWordInCrossWord => levelNo = " +
                           std::to_string(currentLevel ? currentLevel->levelNumber : 0) +
                           " endGamePanel is Open = " + (open ? "True" : "False"));
      continue;
    }
    if (bt->animator) bt->animator->SetTrigger(TriggerName(trigger));
    if (bt->activeTileTweenColor) {
      bt->activeTileTweenColor->to = meaningAndReeatColor;
      bt->activeTileTweenColor->PlayForward();
    }
    // Only a repeat turns its colour back from here. For a meaning the colour stays until
    // MeaningPanelOff reverses it.
    if (trigger == triggerType::Reapet) {
      wordType = WordType::Repeat;
      StartRoutine(OffReapetTileColor(bt->lifetime(), bt));
    }
  }
}

void WordPuzzleManager::ShowLastWord(const std::vector<BoardWordPtr>& words) {
  for (const BoardWordPtr& w : words) ShowWordInCrossWord(w, triggerType::LastBoardWord);
}

engine::Routine WordPuzzleManager::ShowlastwordInBoard(BoardTile*) { co_return; }

// Writes to the log and changes no state.
void WordPuzzleManager::CheckOffTiles(const std::vector<engine::Vec2>& places) {
  // Each place is (board word index, tile index); two naming one cell are the last words.
  auto cell = [this](engine::Vec2 p) -> const WordTilePtr* {
    if (!currentLevel) return nullptr;
    const int w = static_cast<int>(p.x), t = static_cast<int>(p.y);
    if (w < 0 || w >= static_cast<int>(currentLevel->boardWords.size()) || !currentLevel->boardWords[static_cast<size_t>(w)])
      return nullptr;
    const auto& tiles = currentLevel->boardWords[static_cast<size_t>(w)]->tiles;
    if (t < 0 || t >= static_cast<int>(tiles.size()) || !tiles[static_cast<size_t>(t)]) return nullptr;
    return &tiles[static_cast<size_t>(t)];
  };
  if (places.size() != 2) {
    engine::Log::Info("last words");
    return;
  }
  const WordTilePtr* a = cell(places[0]);
  const WordTilePtr* b = cell(places[1]);
  // Coordinates are compared, not pointers, so a cell that two words hold as separate WordTiles
  // still counts as one.
  if (a && b && (*a)->x == (*b)->x && (*a)->y == (*b)->y) engine::Log::Info("last words");
}

engine::Routine WordPuzzleManager::OffReapetTileColor(std::weak_ptr<const void> tileAlive, BoardTile* tile) {
  float d = tile->activeTileTweenColor ? tile->activeTileTweenColor->duration : 0;
  // Twice the tween's length: once for the colour to arrive and once more to show it. A duration
  // of 0.4 starts the way back after 0.8 seconds.
  co_await engine::Seconds(2 * d);
  if (engine::Alive(tileAlive) && tile->activeTileTweenColor) tile->activeTileTweenColor->PlayReverse();
}

}  // namespace puzzle
