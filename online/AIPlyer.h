// The computer opponent: takes a missing human's place, plays a real-time race or a
// turn-based duel through the same entry points as a remote player's moves, reacts with
// emojis, and is never announced as the computer. Its strength is drawn from the room tier.
#pragma once
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "puzzle/BoardWord.h"

namespace online {

class OnlineWordPuzzleManager;

class AIPlyer : public engine::Component {
 public:
  AIPlyer();
  OnlineWordPuzzleManager* controller = nullptr;

  // The three tuning sets.
  float E_observe = 30, M_observe = 50, H_observe = 70;
  float E_aiDelay = 3, M_aiDelay = 2, H_aiDelay = 1;
  int E_maxHiddenWord = 15, M_maxHiddenWord = 15, H_maxHiddenWord = 15;
  int E_scoreOffset = 50, M_scoreOffset = 50, H_scoreOffset = 50;
  int E_removeOnBoardWordesChance = 20, M_removeOnBoardWordesChance = 20, H_removeOnBoardWordesChance = 20;
  int E_realtimeOffset = 6, M_realtimeOffset = 3, H_realtimeOffset = 1;
  float E_realtimeTimeMaxRange = 5, M_realtimeTimeMaxRange = 5, H_realtimeTimeMaxRange = 5;
  // Working copies of the chosen set.
  float aiDelay = 2, ai_observe = 50, realtimeTimeMaxRange = 5;
  int maxHiddenWord = 15, scoreOffset = 50, removeOnBoardWordesChance = 20, realtimeOffset = 0;

  float objectiveDelay = 3;
  int hintCount = 0;
  float emojiDelay = 1, emojiWaitTime = 2;
  int noSecceessEmojis = 4, emojisOffset = 2, aheadEmojisTurn = 3, aheadEmojiIndex = 14, hiEmojiIndex = 10;
  std::vector<int> happyEmojis{4, 5, 9}, sadEmojis{2, 12}, angryEmojis{3, 7};
  bool emojiOn = false;

  // Stored directly: the last word revealed the objective; the difficulty and "pa_def" used.
  static bool hitObjective();
  static void setHitObjective(bool v);
  static int difficultyLevel();
  static int probability();

  void Init();
  void AI_Turn(bool turn);
  engine::Routine AI_Hi();
  // The difficulty draw alone (Init runs it): 1 easy, 2 medium, 3 hard.
  void ChooseDifficulty();

  // Match state (read by tests).
  std::vector<std::string> onlineLevelWords;
  int tryWhithNoSeccess = 0;
  int turnCount = 0;
  bool turn = false;
  bool ai_hi = false;
  bool aheadEmoji = false;
  bool turnHint = false;
  int attempts = 0;  // word attempts this match
  void Seed(uint32_t seed) { rng_.seed(seed); }

 private:
  engine::Routine AI_PlayTurnBase();
  engine::Routine AI_PlayRealTime();
  engine::Routine AI_Chat();
  // The connection gate: false when the match is off; `delay` after a gap.
  engine::Routine Gate(float delay, bool* off, bool exitOnDisconnect);
  void HitObjective();
  void FindTurnBaseBoardWord();
  void FindRealTimeBoardWord();
  void SendEmoji(int index);
  bool InGame() const;
  bool MatchOver() const;
  int Uniform(int lo, int hi);  // both ends included
  float UniformF(float lo, float hi);
  void RemoveFirst(const std::string& w);
  // No word of at least the minimum length is left to try (the list holds only shorter ones).
  bool NothingLeftToTry() const;

  puzzle::BoardWordPtr boardWord;
  bool delayed = false;
  int gameTyp = 0;
  engine::RoutineId chat_ = 0, turnBase_ = 0, realTime_ = 0;
  std::mt19937 rng_{std::random_device{}()};
};

}  // namespace online
