/*
 * Plays the second player's side of an online match without a person behind it. Init draws a
 * strength, fills the list of words to try and starts the chat loop; AI_Turn then starts either
 * the turn-based or the real-time loop. Both loops pause, pass Gate, take a word out of
 * onlineLevelWords and hand any hit to the controller. The chat loop runs beside them and reacts
 * to emojiOn, the scores and the combos. Since each wait can outlast the turn or the match, the
 * loops check their state again after resuming.
 */
#include "online/AIPlyer.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/text/Utf8.h"
#include "online/OnlineVorlenLuncher.h"
#include "online/OnlineWordPuzzleManager.h"
#include "online/UI_OnlineGame.h"
#include "puzzle/BoardWordPayload.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/UIManager.h"

namespace online {

using puzzle::GameTyp;

AIPlyer::AIPlyer() = default;

bool AIPlyer::hitObjective() { return engine::Prefs::GetInt("hitObjective", 0) > 0; }
void AIPlyer::setHitObjective(bool v) { engine::Prefs::SetInt("hitObjective", v ? 1 : 0); }
int AIPlyer::difficultyLevel() { return engine::Prefs::GetInt("difficultyLevel", 3); }
int AIPlyer::probability() { return engine::Prefs::GetInt("PA_probability", 6); }

// An empty range returns lo, because the standard distribution requires lo <= hi.
int AIPlyer::Uniform(int lo, int hi) {
  if (hi < lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(rng_);
}
float AIPlyer::UniformF(float lo, float hi) {
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

bool AIPlyer::InGame() const {
  return controller && controller->ui && controller->ui->currentState == shell::UIState::InGame;
}
// A missing controller or launcher counts as a finished match, so code that runs after
// !MatchOver() may use both pointers.
bool AIPlyer::MatchOver() const { return !controller || !controller->vorlenLuncher || controller->vorlenLuncher->endGame; }

// Drops one occurrence only; a word listed twice can still be tried once more.
void AIPlyer::RemoveFirst(const std::string& w) {
  auto it = std::find(onlineLevelWords.begin(), onlineLevelWords.end(), w);
  if (it != onlineLevelWords.end()) onlineLevelWords.erase(it);
}

bool AIPlyer::NothingLeftToTry() const {
  // The floor of 1 keeps a negative minimum from wrapping to a huge size_t and keeps empty strings
  // from counting as words to try.
  size_t minimum = static_cast<size_t>(std::max(1, controller ? controller->gameModeInfo.minWordSize : 1));
  for (const auto& w : onlineLevelWords)
    if (engine::text::CodePointCount(w) >= minimum) return false;
  return true;
}

// Draws r from 1 to 9 against p, which is 6 unless the config has "pa_def". With p = 6 in a lower
// room, r of 7 to 9 gives level 1 or 2 and r of 1 to 6 gives 2 or 3. In a higher room r up to 6
// gives 3, otherwise 2. A larger p therefore means a stronger opponent. A mode in neither list
// keeps the stored level, or 3 if none is stored.
void AIPlyer::ChooseDifficulty() {
  int r = Uniform(1, 9);
  int p = 6;
  if (auto* gm = core::GameManager::instance)
    if (auto v = gm->appConfig.DataInt("pa_def")) p = static_cast<int>(*v);
  engine::Prefs::SetInt("PA_probability", p);
  const std::string& mode = controller ? controller->gameModeInfo.modeName : std::string();
  static const char* low[] = {"WoddenRoom", "BrounzeRoom", "TurnBaseWoodenRoom", "TurnBaseBrounzeRoom"};
  static const char* high[] = {"SilverRoom", "GoldRoom", "TurnBaseSilverRoom", "TurnBaseGoldRoom", "PlatinumRoom",
                               "TurnBasePlatinumRoom"};
  auto in = [&](const char* const* list, size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (mode == list[i]) return true;
    return false;
  };
  if (in(low, 4)) {
    int m = p < r ? 1 : 2;
    engine::Prefs::SetInt("difficultyLevel", Uniform(m, m + 1));
  } else if (in(high, 6)) {
    engine::Prefs::SetInt("difficultyLevel", p >= r ? 3 : 2);
  }
  ai_hi = false;
  // Read back from Prefs, so a mode outside both lists still gets a tuning set.
  int d = difficultyLevel();
  if (d < 2) {
    ai_observe = E_observe, aiDelay = E_aiDelay, maxHiddenWord = E_maxHiddenWord, scoreOffset = E_scoreOffset;
    removeOnBoardWordesChance = E_removeOnBoardWordesChance, realtimeOffset = E_realtimeOffset;
    realtimeTimeMaxRange = E_realtimeTimeMaxRange;
  } else if (d == 2) {
    ai_observe = M_observe, aiDelay = M_aiDelay, maxHiddenWord = M_maxHiddenWord, scoreOffset = M_scoreOffset;
    removeOnBoardWordesChance = M_removeOnBoardWordesChance, realtimeOffset = M_realtimeOffset;
    realtimeTimeMaxRange = M_realtimeTimeMaxRange;
  } else {
    ai_observe = H_observe, aiDelay = H_aiDelay, maxHiddenWord = H_maxHiddenWord, scoreOffset = H_scoreOffset;
    removeOnBoardWordesChance = H_removeOnBoardWordesChance, realtimeOffset = H_realtimeOffset;
    realtimeTimeMaxRange = H_realtimeTimeMaxRange;
  }
  hintCount = mode.find("TurnBase") != std::string::npos ? 2 : 4;
}

// ChooseDifficulty has to run first: it sets maxHiddenWord, which limits the word list built
// below.
void AIPlyer::Init() {
  ChooseDifficulty();
  aheadEmoji = false;
  turnCount = 0;
  attempts = 0;
  onlineLevelWords.clear();
  auto* wpm = controller ? controller->wpm : nullptr;
  if (wpm && wpm->currentLevel) {
    // The list mixes board words with up to maxHiddenWord hidden ones. A hidden word that is not
    // on the board costs an attempt when drawn, which is how the computer makes wrong guesses.
    for (const auto& w : wpm->currentLevel->boardWords) onlineLevelWords.push_back(w->word);
    const auto& hidden = wpm->currentLevel->hidenWords;
    for (size_t i = 0; i < hidden.size() && static_cast<int>(i) < maxHiddenWord; ++i) onlineLevelWords.push_back(hidden[i]);
  }
  gameTyp = wpm ? static_cast<int>(wpm->gameTyp) : 0;
  // The previous chat loop is stopped so that a second Init does not leave two of them sending
  // emojis.
  StopRoutine(chat_);
  chat_ = StartRoutine(AI_Chat());
}

// Called with true when the computer's turn begins and false when it ends. Clearing turn is enough
// to end a turn-based loop, which tests it after each wait.
void AIPlyer::AI_Turn(bool t) {
  turn = t;
  if (t) ++turnCount;
  else if (hitObjective()) {
    // turnHint is cleared only here, so after one hint the next becomes possible once a turn ends
    // with the objective flag set.
    setHitObjective(false);
    turnHint = false;
  }
  if (MatchOver() || !t) return;
  if (gameTyp == static_cast<int>(GameTyp::realTime)) {
    // Stopping the old loop first keeps two loops from drawing on the same word list.
    StopRoutine(realTime_);
    realTime_ = StartRoutine(AI_PlayRealTime());
  } else {
    StopRoutine(turnBase_);
    turnBase_ = StartRoutine(AI_PlayTurnBase());
  }
}

// Holds the caller while the connection is neither up nor given up. The result comes back through
// off, which lives in the waiting caller's frame. The extra delay applies only if there was a gap;
// with a steady connection Gate adds no pause.
engine::Routine AIPlyer::Gate(float delay, bool* off, bool exitOnDisconnect) {
  bool gap = false;
  while (!controller->conected && !controller->disconected) {
    gap = true;
    co_await engine::NextFrame();
  }
  if (exitOnDisconnect && controller->disconected) {
    *off = true;
    co_return;
  }
  if (gap) co_await engine::Seconds(delay);
}

engine::Routine AIPlyer::AI_PlayTurnBase() {
  delayed = false;
  auto* wpm = controller->wpm;
  // Checked after each wait below, as the turn, the screen or the match may have changed
  // meanwhile.
  auto go = [this] { return turn && InGame() && !MatchOver(); };
  while (go()) {
    bool off = false;
    co_await Gate(objectiveDelay, &off, true);
    if (off || !go()) co_return;
    // A word still being turned on must finish before the next is chosen, since the choice depends
    // on which tiles are lit.
    co_await engine::While([this] { return controller->turnOnBoardWord != 0 && engine::Routines::IsRunning(controller->turnOnBoardWord); });
    if (!go()) co_return;
    if (hitObjective()) {
      delayed = true;
      setHitObjective(false);
      co_await engine::Seconds(objectiveDelay);
      if (!go()) co_return;
    }
    // Thinking time is aiDelay give or take half a second: 0.5 to 1.5 s on the hard set, 2.5 to
    // 3.5 s on the easy one. The objective pause above replaces it.
    if (!delayed) co_await engine::Seconds(UniformF(aiDelay - 0.5f, aiDelay + 0.5f));
    if (!go()) co_return;
    // Each word already found is forgotten with a chance of removeOnBoardWordesChance in 100, here
    // 20. Those that stay can be picked again and fail, like a player who repeats a word.
    if (wpm->currentLevel)
      for (const auto& w : wpm->currentLevel->boardWords)
        if (w->isOn && Uniform(0, 99) < removeOnBoardWordesChance) RemoveFirst(w->word);
    // A hint is used only while the computer trails, and turnHint blocks another until AI_Turn
    // clears it.
    if (hintCount > 0 && !turnHint && UI_OnlineGame::p2_score() < UI_OnlineGame::p1_score()) {
      HitObjective();
      turnHint = true;
      co_await engine::Seconds(objectiveDelay);
      co_await engine::While([this] { return controller->turnOnBoardWord != 0 && engine::Routines::IsRunning(controller->turnOnBoardWord); });
      if (!go()) co_return;
    }
    // Nothing of the shortest length is left to try: the AI waits for its clock to pass the turn.
    if (NothingLeftToTry()) co_return;
    FindTurnBaseBoardWord();
  }
}

// Gathers the unlit tiles at woodPlace from the words not yet found; crossing words can each add
// one. They are wrapped in a temporary BoardWord so that the controller's usual reveal routine can
// light them. With no such tile, no hint is spent.
void AIPlyer::HitObjective() {
  auto* wpm = controller->wpm;
  if (!wpm || !wpm->currentLevel) return;
  std::vector<puzzle::WordTilePtr> tiles;
  for (const auto& w : wpm->currentLevel->boardWords) {
    if (w->isOn) continue;
    for (const auto& t : w->tiles)
      if (!t->isOn && t->x == static_cast<int>(wpm->woodPlace.x) && t->y == static_cast<int>(wpm->woodPlace.y))
        tiles.push_back(t);
  }
  if (tiles.empty()) return;
  wpm->ingameBackEnable = false;
  controller->turnOnBoardWord = controller->StartRoutine(controller->TurnOnBoardWord(std::make_shared<puzzle::BoardWord>(tiles)));
  --hintCount;
}

// Makes one attempt. With an objective word on the board, candidates must have its length;
// otherwise a length is drawn. The pick may be a hidden or already found word, and then the
// attempt fails.
void AIPlyer::FindTurnBaseBoardWord() {
  auto* wpm = controller->wpm;
  if (!wpm || !wpm->currentLevel) return;
  ++attempts;
  const auto& words = wpm->currentLevel->boardWords;
  puzzle::BoardWordPtr objective;
  for (const auto& w : words) {
    if (w->isOn) continue;
    for (const auto& t : w->tiles)
      if (!t->isOn && t->x == static_cast<int>(wpm->woodPlace.x) && t->y == static_cast<int>(wpm->woodPlace.y)) objective = w;
    if (objective) break;
  }
  int draw = Uniform(0, 99);
  std::vector<std::string> candidates;
  if (objective) {
    std::u32string ow = engine::text::ToU32(objective->word);
    int pos = -1;
    // With a chance of ai_observe in 100, the first lit tile of the objective also restricts the
    // choice. If the second of four tiles is lit, pos is 1 and only four-letter words with that
    // second letter remain; otherwise any four-letter word does.
    if (draw < ai_observe)
      for (size_t i = 0; i < objective->tiles.size(); ++i)
        if (objective->tiles[i]->isOn) {
          pos = static_cast<int>(i);
          break;
        }
    for (const auto& w : onlineLevelWords) {
      std::u32string u = engine::text::ToU32(w);
      if (u.size() != ow.size()) continue;
      if (pos >= 0 && (static_cast<size_t>(pos) >= u.size() || u[static_cast<size_t>(pos)] != ow[static_cast<size_t>(pos)])) continue;
      candidates.push_back(w);
    }
  } else {
    int L = controller->gameModeInfo.horoofNo + 1;
    int minSize = controller->gameModeInfo.minWordSize;
    // The upper limit shrinks until a word turns up. With horoofNo 5 and minWordSize 3, lengths
    // are drawn from 3 to 5, then 3 to 4, then 3, and then the loop gives up.
    while (candidates.empty()) {
      if (L <= minSize) break;
      int len = Uniform(minSize, L - 1);
      for (const auto& w : onlineLevelWords)
        if (static_cast<int>(engine::text::CodePointCount(w)) == len) candidates.push_back(w);
      --L;
    }
  }
  if (candidates.empty()) return;
  std::string pick = candidates[static_cast<size_t>(Uniform(0, static_cast<int>(candidates.size()) - 1))];
  // Removed before the outcome is known, so a failed word is not picked again.
  RemoveFirst(pick);
  for (const auto& w : words) {
    if (w->word == pick && !w->isOn) {
      wpm->ingameBackEnable = false;
      controller->turnOnBoardWord = controller->StartRoutine(controller->TurnOnBoardWord(w));
      tryWhithNoSeccess = 0;
      return;
    }
  }
  if (++tryWhithNoSeccess > noSecceessEmojis) emojiOn = true;
}

engine::Routine AIPlyer::AI_PlayRealTime() {
  while (true) {
    if (MatchOver() || !InGame()) {
      StopRoutine(chat_);
      co_return;
    }
    co_await engine::Seconds(UniformF(0.5f, realtimeTimeMaxRange));
    bool off = false;
    co_await Gate(3, &off, true);
    if (off) co_return;
    // Goes back to the top, where the chat loop is stopped too.
    if (MatchOver()) continue;
    // Nothing of the shortest length left: the AI cannot finish the race and stops trying.
    if (NothingLeftToTry()) {
      StopRoutine(chat_);
      co_return;
    }
    if (InGame()) FindRealTimeBoardWord();
  }
}

void AIPlyer::FindRealTimeBoardWord() {
  ++attempts;
  int n = static_cast<int>(onlineLevelWords.size());
  // Results of n and above are deliberate misses. With 10 words left, the easy offset of 6 misses
  // 6 times in 16 and the hard offset of 1 once in 11. The miss rate grows as the list shrinks.
  int k = Uniform(0, n + realtimeOffset - 1);
  bool found = false;
  if (k < n) {
    std::string w = onlineLevelWords[static_cast<size_t>(k)];
    onlineLevelWords.erase(onlineLevelWords.begin() + k);
    const auto& crossword = controller->OnlineCrossword;
    if (crossword)
      for (const auto& bw : crossword->boardWords)
        if (bw->word == w) {
          controller->UpdateGameStatus(puzzle::BoardWordPayload::Write(*bw));
          found = true;
          break;
        }
  }
  if (!found && ++tryWhithNoSeccess > noSecceessEmojis) emojiOn = true;
  auto* ui = controller->ui_onlineGame;
  int total = controller->OnlineCrossword ? static_cast<int>(controller->OnlineCrossword->boardWords.size()) : 0;
  // Completing the opponent's progress ends the race here. ai_win and endGame are set before
  // EndGame, and endGame also makes MatchOver true for the loops.
  if (ui && total > 0 && ui->p2_progress == total && !MatchOver()) {
    controller->ai_win = true;
    controller->vorlenLuncher->endGame = true;
    controller->EndGame();
  }
}

void AIPlyer::SendEmoji(int index) { controller->ReciveEmoji(index); }

engine::Routine AIPlyer::AI_Chat() {
  if (MatchOver()) co_return;
  while (true) {
    bool off = false;
    // Passing false keeps the chat loop going after a disconnect; only the check at the bottom
    // ends it.
    co_await Gate(3, &off, false);
    if (emojiOn) {
      co_await engine::Seconds(emojiDelay);
      int p1 = UI_OnlineGame::p1_score(), p2 = UI_OnlineGame::p2_score();
      const std::vector<int>* list = nullptr;
      bool angry = false;
      // The first matching mood wins: happy when the computer leads on a combo, sad when the
      // player is level or ahead on one, angry after too many misses.
      if (puzzle::WordPuzzleManager::p2Combo() >= 2 && p1 < p2) list = &happyEmojis;
      else if (puzzle::WordPuzzleManager::myCombo() >= 2 && p1 >= p2) list = &sadEmojis;
      else if (tryWhithNoSeccess > noSecceessEmojis) {
        list = &angryEmojis;
        angry = true;
      }
      if (list && !list->empty()) {
        int n = static_cast<int>(list->size());
        // The offset adds silent outcomes: three happy emojis and an offset of 2 give a reaction 3
        // times in 5.
        int k = Uniform(0, n + emojisOffset - 1);
        if (k < n) {
          SendEmoji((*list)[static_cast<size_t>(k)]);
          // The miss count restarts only if the angry emoji was really sent.
          if (angry) tryWhithNoSeccess = 0;
          co_await engine::Seconds(emojiWaitTime);
        }
      }
      emojiOn = false;
    }
    if (!emojiOn && gameTyp == static_cast<int>(GameTyp::turnBase) && turnCount > aheadEmojisTurn && !aheadEmoji && !turn &&
        UI_OnlineGame::p1_score() + scoreOffset < UI_OnlineGame::p2_score()) {
      // Set before the draw, so the lead is commented on at most once a match, with a chance of
      // one in two.
      aheadEmoji = true;
      if (Uniform(0, 3) >= 2) {
        SendEmoji(aheadEmojiIndex);
        co_await engine::Seconds(emojiWaitTime);
      }
    }
    co_await engine::Seconds(1);
    if (!InGame() || MatchOver()) co_return;
  }
}

// Answers a greeting after four seconds in 3 cases out of 10 (draws 0 to 2). ai_hi then prevents
// further answers until ChooseDifficulty clears it.
engine::Routine AIPlyer::AI_Hi() {
  int draw = Uniform(0, 9);
  if (ai_hi) co_return;
  co_await engine::Seconds(4);
  if (draw > 2) co_return;
  SendEmoji(hiEmojiIndex);
  ai_hi = true;
}

}  // namespace online
