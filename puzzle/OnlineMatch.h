// What the level controller needs of a running online match (a real-time race or a
// turn-based duel) and what it tells the match. The online mode implements it and sets
// WordPuzzleManager::onlineMatch when its objects are built; every answer has a neutral
// default, so an online puzzle without a match (tests, a game without the online mode) plays
// alone: not ready, nothing sent, no AI.
//
// All calls come on the main thread, from the controller's start of an online puzzle, its turn
// changes and the lighting of found words.
#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "puzzle/WordTile.h"

namespace puzzle {

class OnlineMatch {
 public:
  virtual ~OnlineMatch() = default;

  // ---- what the controller reads ----
  virtual bool ai_Player() const { return false; }  // the opponent is the AI
  virtual bool connection() const { return false; } // the match goes through the realtime service
  virtual bool conected() const { return true; }    // that connection is up (the turn clock pauses otherwise)
  virtual bool inRoom() const { return false; }     // the local player is in a room
  virtual bool roomFull() const { return false; }   // the room holds its maximum number of players
  virtual bool isMasterClient() const { return false; }
  virtual int turnTime() const { return 20; }       // seconds of one turn (the game mode's)

  // ---- what the controller tells ----
  // The opponent's turn begins on this device: send "ChangeTurn" to the other player.
  virtual void TurnPass() {}
  // A human opponent's clock ran out here; its device should pass the turn now.
  virtual void OpponentTurnOverdue() {}
  // A word of the local player was lit: its "boardword" payload for the other player.
  virtual void SendChanges(const std::string& boardword) {}
  // The real-time race: recount a player's progress (true: the local player's).
  virtual void UpdataProgress(bool mine) {}
  // Both players' scores into their progress labels (at every change of turn).
  virtual void ShowScores() {}
  // The emoji parts at the start of an online puzzle.
  virtual void EmojiInGameInitialize() {}
  // The buy button of the opening hint offer.
  virtual void BuyOnlineHint() {}
  // The score of one lit word: who scored (true: the local player), the tiles it lit itself,
  // whether it collected the turn-based item and the last tile it lit (or its first). The
  // controller waits for this routine before the lighting ends.
  virtual engine::Routine CalculateScore(bool turn, int newlyLit, bool hitObjective, WordTilePtr lastTile) {
    co_return;
  }

  // ---- the AI opponent ----
  virtual void AI_Init() {}
  virtual void AI_Turn(bool play) {}  // true: the AI plays (its turn, or the race starts); false: it stops
  virtual void AI_Hi() {}             // its greeting
  virtual void AI_SetEmojiOn() {}     // a combo above one: the AI reacts
  virtual void AI_SetHitObjective() {}  // the AI's word collected the turn-based item
};

}  // namespace puzzle
