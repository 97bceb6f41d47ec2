// Production line of the daily crossword: the letter search on a worker, the layout on the
// main thread, the queue and the ready crossword.
#include "competitions/DailyCrossword.h"

#include <chrono>

#include "competitions/DateSerial.h"
#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "puzzle/Dictionary.h"
#include "puzzle/LevelCreator.h"
#include "puzzle/LevelData.h"
#include "puzzle/SeededRandom.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/UIManager.h"

namespace competitions {

using engine::Prefs;
using puzzle::Level;

namespace {
// Mirrored profile keys and keys written straight to the store.
void Mirror(const char* key, int v) { core::PlayerData::Save(key, v, true, false); }
}  // namespace

// These accessors go to the store on every call and keep no copy. Setters that use Mirror save
// through PlayerData and the rest write Prefs directly, while all getters read Prefs; keep each
// key on its own path when adding a writer.
int DailyCrossword::scoreBlocker() { return Prefs::GetInt("score_blocker", 0); }
void DailyCrossword::setScoreBlocker(int v) { Mirror("score_blocker", v); }
int DailyCrossword::scoreHolder() { return Prefs::GetInt("scoreHolder", 0); }
void DailyCrossword::setScoreHolder(int v) { Prefs::SetInt("scoreHolder", v); }
int DailyCrossword::dailyScoreHolder() { return Prefs::GetInt("dailyScoreHolder", 0); }
void DailyCrossword::setDailyScoreHolder(int v) { Prefs::SetInt("dailyScoreHolder", v); }
int DailyCrossword::specialScore() { return Prefs::GetInt("specialScore", 0); }
void DailyCrossword::setSpecialScore(int v) { Prefs::SetInt("specialScore", v); }
int DailyCrossword::dailyCrosswordReady() { return Prefs::GetInt("dailyCrosswordReady", 0); }
void DailyCrossword::setDailyCrosswordReady(int v) { Prefs::SetInt("dailyCrosswordReady", v); }
int DailyCrossword::dailyCrosswordCoin() { return Prefs::GetInt("dailyCrosswordCoin", 0); }
void DailyCrossword::setDailyCrosswordCoin(int v) { Mirror("dailyCrosswordCoin", v); }
int DailyCrossword::solvedDailyLevels() { return Prefs::GetInt("solvedDailyLevels", 0); }
void DailyCrossword::setSolvedDailyLevels(int v) { Mirror("solvedDailyLevels", v); }
int DailyCrossword::lastDailyLevel() { return Prefs::GetInt("lastDailyLevel", 0); }
void DailyCrossword::setLastDailyLevel(int v) { Prefs::SetInt("lastDailyLevel", v); }
// Reads as 1 until a value is stored, where the other keys here start at 0.
int DailyCrossword::dailyCrossWordEnable() { return Prefs::GetInt("dailyCrossWordEnable", 1); }
void DailyCrossword::setDailyCrossWordEnable(int v) { Prefs::SetInt("dailyCrossWordEnable", v); }

// Reading can also write: an empty or unreadable date is replaced by the current time and stored,
// so the next call returns that same moment instead of a new one. Only the unreadable case is
// logged.
core::DateTime DailyCrossword::last_daily_timer_done_online() {
  const std::string text = Prefs::GetString(kLastDailyTimerDone, "");
  if (auto serial = DateSerial::FromText(text)) return DateSerial::ToDateTime(*serial);
  if (!text.empty()) engine::Log::Warning(std::string(kLastDailyTimerDone) + ": unreadable date \"" + text + "\"; taking now");
  const core::DateTime now = clock ? clock() : core::Utils::Now();
  set_last_daily_timer_done_online(now);
  return now;
}

void DailyCrossword::set_last_daily_timer_done_online(const core::DateTime& local) {
  core::PlayerData::Save(kLastDailyTimerDone, DateSerial::ToText(DateSerial::FromLocal(local)), true, false);
}

DailyCrossword::DailyCrossword() {
  // The end-of-day and lock timers reach the hub's listeners by name.
  Answers("DailyTimer", [this] { EndDayDailyCrosswordFunction(); });
  Answers("ScoreBlocker", [] { setScoreBlocker(0); });
}

// The worker captures this, and destroying a joinable std::thread ends the program, so it must be
// joined here even if OnDestroy did not run. A second join is harmless because of the joinable
// test.
DailyCrossword::~DailyCrossword() { JoinWorker(); }

void DailyCrossword::Awake() { instance = this; }

void DailyCrossword::Update() {
  if (!scoreRoot) return;
  const bool playing = ui && ui->currentState == shell::UIState::InGame && wordPuzzleManager &&
                       wordPuzzleManager->gameTyp == puzzle::GameTyp::daily;
  // Calls SetActive only on a change, since this runs every frame.
  if (scoreRoot->activeSelf() != playing) scoreRoot->SetActive(playing);
}

void DailyCrossword::OnDestroy() {
  JoinWorker();
  // Another component may have taken the slot in its own Awake; only the current holder clears it.
  if (instance == this) instance = nullptr;
}

// Blocks the caller until the worker has seen the flag and ended, or returns at once if it already
// has. The flag is lowered only after the join: earlier, the worker could miss it; left up, the
// next search would stop before its first round.
void DailyCrossword::JoinWorker() {
  cancel_.store(true, std::memory_order_relaxed);
  if (worker_.joinable()) worker_.join();
  cancel_.store(false, std::memory_order_relaxed);
}

// ---- start-up ----

void DailyCrossword::CreatCrosswords() {
  // A ready crossword that contains a word banned since it was made is given up. Clearing the flag
  // is enough, as the next finished crossword then takes its place.
  if (dailyCrosswordReady() == 1 && dailyCrossword) {
    const auto& banned = puzzle::LevelCreator::BannedWords();
    for (const auto& w : dailyCrossword->boardWords) {
      if (w && std::find(banned.begin(), banned.end(), w->word) != banned.end()) {
        setDailyCrosswordReady(0);
        break;
      }
    }
  }
  // The ready flag is stored apart from the crossword, so it can say 1 when nothing was restored.
  // RestoreCrossword therefore has to come before this call, or the flag is cleared and a new
  // crossword is made.
  if (!dailyCrossword || dailyCrossword->Horoof.empty()) setDailyCrosswordReady(0);
  keyWords = puzzle::LevelCreator::LoadKeyWords();
  UpdateCrosswordButtonUI(true);
  PrepareDailyCrossword();
}


// Entry to the production loop: this picks a preset, CreateDailyCrossword starts the worker and
// LevelsListCheck, which hands a good layout to DailyCrosswordFromBackup, which calls back here.
// The loop ends when the queue has no room or no search can start.
void DailyCrossword::PrepareDailyCrossword() {
  // A restored crossword has words but no grid, so the grid is rebuilt first. That can fail and
  // clear the ready flag, which is why the flag is read again for the count below.
  if (dailyCrosswordReady() == 1 && dailyLevels.empty() && dailyCrossword) CreatDailyCrossWordFromBoard(*dailyCrossword);
  // Position in the day of the crossword to make next: solved, ready and queued ones are all
  // counted. With the default 2 easy and 2 medium, one solved plus one ready gives 2, a medium;
  // two solved, one ready and one queued give 4, a hard one. Everything past the day's count is
  // hard too.
  const int next = static_cast<int>(dailyLevels.size()) + solvedDailyLevels() + (dailyCrosswordReady() == 1 ? 1 : 0);
  if (next < easyLevelsCount)
    CreateDailyCrossword(E_minWordSize, E_boardSize, E_numberOfHoroof, E_minValidWord, E_minNumberOfWordsInCrossword);
  else if (next < easyLevelsCount + mediumLevelsCount)
    CreateDailyCrossword(M_minWordSize, M_boardSize, M_numberOfHoroof, M_minValidWord, M_minNumberOfWordsInCrossword);
  else
    CreateDailyCrossword(H_minWordSize, H_boardSize, H_numberOfHoroof, H_minValidWord, H_minNumberOfWordsInCrossword);
}

void DailyCrossword::CreateDailyCrossword(int minWordSize, int boardSize, int numberOfHoroof, int minValidWord,
                                          int minBoardword) {
  // One search at a time: calls made while one runs are dropped, and LevelsListCheck clears the
  // count when the search ends.
  if (threadCount > 0) return;
  if (keyWords.empty()) keyWords = puzzle::LevelCreator::LoadKeyWords();
  if (puzzle::LevelCreator::KeyWordsOfLength(keyWords, numberOfHoroof).empty()) {
    // Nothing to draw from: the line rests rather than spinning.
    engine::Log::Error("DailyCrossword: no key word of " + std::to_string(numberOfHoroof) + " letters; no crossword made");
    // threadCount is still 0 here, so a later call can try again.
    return;
  }
  threadCount = 1;
  searchedLetterCounts.push_back(numberOfHoroof);
  StartThread(minWordSize, numberOfHoroof, minValidWord);
  levelsListCheck_ = StartRoutine(LevelsListCheck(minWordSize, boardSize, numberOfHoroof, minValidWord, minBoardword));
}

void DailyCrossword::StartThread(int minWordSize, int numberOfHoroof, int numberOfValidWords) {
  JoinWorker();  // the previous worker has published and ended by now
  if (keyWords.empty()) keyWords = puzzle::LevelCreator::LoadKeyWords();
  // The worker gets its own list of candidates, so the main thread may change keyWords while it
  // searches.
  std::vector<std::u32string> candidates = puzzle::LevelCreator::KeyWordsOfLength(keyWords, numberOfHoroof);
  const puzzle::WordMap& map = puzzle::Dictionary::dictionary();  // loaded here, on the main thread
  const auto seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // Set before the thread starts; set afterwards, it could overwrite a result the worker had
  // already published and leave LevelsListCheck waiting for good.
  searchState_.store(1, std::memory_order_relaxed);
  worker_ = std::thread([this, candidates = std::move(candidates), &map, seed, minWordSize, numberOfHoroof,
                         numberOfValidWords, draws = maxLetterDraws] {
    puzzle::SeededRandom random(seed);
    std::vector<puzzle::Harf> letters;
    std::vector<std::string> found;
    bool ok = false;
    // A wheel that came out short (a character that is no letter) counts as a failed draw.
    for (int round = 0; round < 8 && !ok && !cancel_.load(std::memory_order_relaxed); ++round) {
      ok = puzzle::LevelCreator::SearchLetters(candidates, map, minWordSize, numberOfValidWords, draws, random, false,
                                               &cancel_, letters, found) &&
           static_cast<int>(letters.size()) >= numberOfHoroof;
    }
    // The worker fills these two vectors only on success and before the release store below, which
    // makes them visible to the main thread. The store happens on failure and on cancel too, so
    // the waiting routine is sure to end.
    if (ok) {
      workerHoroof_ = std::move(letters);
      workerWords_ = std::move(found);
    }
    searchState_.store(ok ? 2 : -1, std::memory_order_release);
  });
}

std::vector<puzzle::Harf> DailyCrossword::CreatHorooF(int numberOfHoroof) {
  puzzle::SeededRandom random(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return puzzle::LevelCreator::DrawLetters(puzzle::LevelCreator::KeyWordsOfLength(keyWords, numberOfHoroof), random);
}

engine::Routine DailyCrossword::LevelsListCheck(int minWordSize, int boardSize, int numberOfHoroof, int minValidWord,
                                                int minBoardword) {
  // The worker's result is read only after its release of the state has been seen; the
  // main thread looks once a second.
  do {
    co_await engine::Seconds(1);
  } while (searchState_.load(std::memory_order_acquire) == 1);
  const int state = searchState_.load(std::memory_order_acquire);
  // The state is read before this point and the thread has ended after it, so the worker's vectors
  // can be moved out without a lock.
  JoinWorker();
  searchState_.store(0, std::memory_order_relaxed);
  levelsListCheck_ = 0;
  // Cleared before any of the calls below, because CreateDailyCrossword returns early while the
  // count is above 0 and production would stop. levelsListCheck_ is zeroed first for a like
  // reason: a restart stores the new routine's id there.
  threadCount = 0;
  if (state != 2) {
    engine::Log::Warning("DailyCrossword: a search gave up; searching again");
    CreateDailyCrossword(minWordSize, boardSize, numberOfHoroof, minValidWord, minBoardword);
    co_return;
  }
  horoof = std::move(workerHoroof_);
  validWords = std::move(workerWords_);
  backupDailyCrossword = std::make_shared<Level>(-1, boardSize, minWordSize, horoof, validWords);
  layout_.LayOut(*backupDailyCrossword);
  // Enough valid words do not promise a full board: an easy crossword that places 6 words, with a
  // minimum of 7, is discarded and a new search starts with the same preset.
  if (static_cast<int>(backupDailyCrossword->boardWords.size()) < minBoardword) {
    backupDailyCrosswordDone = 0;
    CreateDailyCrossword(minWordSize, boardSize, numberOfHoroof, minValidWord, minBoardword);
    co_return;
  }
  backupDailyCrosswordDone = 1;  // laid out, waiting for a place in the queue
  const int capacity = dayCount() + backupCount();
  const int queued = static_cast<int>(dailyLevels.size());
  // The ready crossword takes one place of the capacity. With a capacity of 6, a ready crossword
  // and 4 queued leave room for one more, and 5 queued do not; with none ready, the queue itself
  // may grow to 6.
  const bool room = dailyCrosswordReady() == 1 ? queued < capacity - 1 : queued < capacity;
  if (room) DailyCrosswordFromBackup();
  else backupDailyCrosswordDone = 0;  // dropped: the line rests until a crossword is used
}

// Queues a waiting layout, if there is one, then fills the ready slot from the front of the queue
// if it is empty. With nothing waiting it still does the second step and restarts production.
void DailyCrossword::DailyCrosswordFromBackup() {
  const int n = backupDailyCrossword ? static_cast<int>(backupDailyCrossword->Horoof.size()) : 0;
  // The day's first crossword is always an easy one.
  if (n == 0 || ((n == H_numberOfHoroof || n == M_numberOfHoroof) && dailyLevels.empty() && solvedDailyLevels() == 0))
    backupDailyCrosswordDone = 0;
  if (backupDailyCrosswordDone == 1) {
    // The queue holds a copy, so clearing the backup's board words on the next line leaves the
    // queued crossword intact.
    dailyLevels.push_back(std::make_shared<Level>(Level::Copy(*backupDailyCrossword)));
    backupDailyCrossword->boardWords.clear();
    backupDailyCrosswordDone = 0;
  }
  if (!dailyLevels.empty() && dailyCrosswordReady() == 0) {
    dailyCrossword = std::make_shared<Level>(Level::Copy(*dailyLevels.front()));
    dailyLevels.erase(dailyLevels.begin());
    // Set only after dailyCrossword is in place, since the flag tells other methods that there is
    // a crossword to save or rebuild.
    setDailyCrosswordReady(1);
  }
  UpdateCrosswordButtonUI(false);
  PrepareDailyCrossword();
}

// Rebuilds the grid from the words' tile positions. The side is not taken from the level but
// follows from its letter count: by default 6 letters give 12, 5 give 10 and any other number 8.
void DailyCrossword::CreatDailyCrossWordFromBoard(Level& level) {
  const int n = static_cast<int>(level.Horoof.size());
  if (n == 0) {
    setDailyCrosswordReady(0);
    return;
  }
  const int side = n == H_numberOfHoroof ? H_boardSize : (n == M_numberOfHoroof ? M_boardSize : E_boardSize);
  level.levelNumber = -1;
  level.boardSize = side;
  level.crossWord = std::make_shared<puzzle::Crossword>(side, side);
  for (size_t i = 0; i < level.boardWords.size(); ++i) {
    const auto& word = level.boardWords[i];
    if (!word) continue;
    for (size_t j = 0; j < word->tiles.size(); ++j) {
      const auto& tile = word->tiles[j];
      if (!tile) continue;
      // A tile off the board means the data does not fit the presets. The crossword is given up
      // through the ready flag, and the half-filled grid stays behind, so callers must check the
      // flag afterwards.
      if (tile->x < 0 || tile->y < 0 || tile->x >= side || tile->y >= side) {
        engine::Log::Error("out Of Range::cell (" + std::to_string(tile->x) + "," + std::to_string(tile->y) +
                           ") outside a board of " + std::to_string(side));
        setDailyCrosswordReady(0);
        return;
      }
      // Each cell records the word's index and the letter's index within it. Where two words
      // cross, the later word's cell replaces the earlier one.
      auto cell = std::make_shared<puzzle::WordTile>(static_cast<int>(i), static_cast<int>(j));
      cell->text = tile->text;
      (*level.crossWord)(tile->x, tile->y) = cell;
    }
  }
}

// ---- the saved level state ----

std::optional<engine::Json> DailyCrossword::SavedCrossword(const std::string& bundleVersion) const {
  // A crossword that is not marked ready is not saved, even if the object still exists.
  if (!dailyCrossword || dailyCrosswordReady() != 1) return std::nullopt;
  return puzzle::LevelData::Of(*dailyCrossword, bundleVersion).ToJson();
}

std::shared_ptr<Level> DailyCrossword::SavedLevel(const engine::Json& saved, int levelNumber, std::string& error) {
  puzzle::LevelData data;
  if (!puzzle::LevelData::FromJson(saved, data, error)) return nullptr;
  // Leaves boardSize and the grid unset; for the daily crossword, PrepareDailyCrossword builds
  // them later.
  auto level = std::make_shared<Level>();
  level->levelNumber = levelNumber;
  level->Horoof = data.horoof;
  level->boardWords = data.boardWord;
  level->hidenWords = data.hidenWord;
  level->findHidenWords = data.foundHidenWord;
  // Valid words are the hidden ones plus those on the board, put together again here from the two
  // saved lists.
  level->allValidWords = data.hidenWord;
  for (const auto& w : data.boardWord)
    if (w) level->allValidWords.push_back(w->word);
  return level;
}

// On success the ready flag is left as stored; on failure it is cleared, so that production
// supplies a new crossword.
void DailyCrossword::RestoreCrossword(const engine::Json& saved) {
  std::string error;
  auto level = SavedLevel(saved, -1, error);
  if (!level) {
    engine::Log::Error("saved daily crossword dropped: " + error);
    setDailyCrosswordReady(0);
    return;
  }
  dailyCrossword = level;
}

// Empties the objects in memory but not the stored flags. CreatCrosswords clears the ready flag
// when it finds no crossword behind it.
void DailyCrossword::ResetDailyCrosswords() {
  dailyLevels.clear();
  dailyCrossword.reset();
  backupDailyCrosswordDone = 0;
  if (backupDailyCrossword) backupDailyCrossword->boardWords.clear();
}

}  // namespace competitions
