/*
 * Produces a crossword level, either by reusing a kept one or by searching for a new one. In a
 * search, a worker thread draws the letters of random key words until they spell enough words,
 * then a routine on the main thread lays those words out on the board. The two meet in
 * crosswordReady_: 0 while searching, 1 for letters found, -1 for none. A layout with too few
 * words starts another search, up to maxSearches. The outcome goes to one of two callbacks, and a
 * cancelled request calls neither. Generate does the same work in one blocking call.
 */
#include "puzzle/LevelCreator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/text/Utf8.h"
#include "puzzle/Dictionary.h"
#include "puzzle/LevelJson.h"

namespace puzzle {
namespace {

constexpr int kDesigned = 0, kDaily = 1, kChallenge = 2, kRealTime = 3;

std::string RequestText(int horoofNo, int boardSize) {
  return std::to_string(horoofNo) + " letters on a " + std::to_string(boardSize) + " board";
}

}  // namespace

// Reuse compares whole board words with this list; a kept crossword containing one of them is
// dropped and a new one is searched for.
const std::vector<std::string>& LevelCreator::BannedWords() {
  static const std::vector<std::string> words = {
      "\u0644\u0627\u0634\u06CC",
      "\u062A\u067E\u0648",
      "\u067E\u062A\u0648\u0633",
      "\u0634\u0648\u0627\u0644",
      "\u0646\u06CC\u0631\u0647",
      "\u06A9\u0648\u0633"};
  return words;
}

int LevelCreator::GetLevelNO(GameTyp gameTyp) {
  switch (static_cast<int>(gameTyp)) {
    // The level after the last one stored: 4 gives 5, and a new player without the entry gets 1.
    case kDesigned: return engine::Prefs::GetInt("lastLevel", 0) + 1;
    case kDaily: return -1;
    case kChallenge: return -3;
    case kRealTime: return -2;
    default: return 0;
  }
}

// The worker uses this object's members, so it has to be joined before they go away.
LevelCreator::~LevelCreator() { CancelSearch(); }

void LevelCreator::OnDisable() {
  // The polling routine ends with the object's activity; nothing would take the result up.
  if (busy_) {
    engine::Log::Warning("LevelCreator: object deactivated; the crossword search is cancelled");
    CancelSearch();
  }
}

void LevelCreator::OnDestroy() { CancelSearch(); }

void LevelCreator::CancelSearch() {
  // Order matters: raise the flag, wait for the worker to notice it, then lower it again. Left
  // raised, it would end the next search at its first draw. The wait lasts at most about one draw,
  // since SearchLetters tests the flag before each.
  cancel_.store(true, std::memory_order_relaxed);
  JoinWorker();
  cancel_.store(false, std::memory_order_relaxed);
  if (poll_) StopRoutine(poll_);
  poll_ = 0;
  busy_ = false;
  // Dropped without being called, so whoever cancels gets no answer from the old request.
  onCerate_ = nullptr;
  onFailed_ = nullptr;
}

void LevelCreator::JoinWorker() {
  if (worker_.joinable()) worker_.join();
}

void LevelCreator::SetKeyWords(std::vector<std::string> keyWords) {
  keyWords_ = std::move(keyWords);
  keyWordsLoaded_ = true;
}

const std::vector<std::string>& LevelCreator::keyWords() {
  // An empty list counts as not loaded, so the resource is read again on each call until it yields
  // words, even after SetKeyWords was given an empty list.
  if (!keyWordsLoaded_ || keyWords_.empty()) {
    keyWords_ = LoadKeyWords();
    keyWordsLoaded_ = true;
  }
  return keyWords_;
}

std::vector<std::string> LevelCreator::LoadKeyWords() {
  std::vector<std::string> out;
  std::string text = engine::Resources::LoadText("KeyWords");
  if (text.empty()) return out;
  std::optional<engine::Json> json = engine::ParseJson(text, "KeyWords");
  const engine::Json* items = nullptr;
  // A text that doesn't parse and one without an "Items" array end the same way: an error in the
  // log and an empty list, which CreateCrossword turns into a failed request.
  if (json && json->is_object())
    if (auto it = json->find("Items"); it != json->end() && it->is_array()) items = &*it;
  if (!items) {
    engine::Log::Error("KeyWords: no \"Items\" array of words");
    return out;
  }
  for (const auto& v : *items)
    if (v.is_string()) out.push_back(v.get<std::string>());
  if (out.size() != items->size()) engine::Log::Warning("KeyWords: entries that are not texts skipped");
  return out;
}

std::vector<std::u32string> LevelCreator::KeyWordsOfLength(const std::vector<std::string>& keyWords, int n) {
  std::vector<std::u32string> out;
  for (const std::string& k : keyWords) {
    // Length is counted in code points, not bytes: a four-letter Persian word takes eight bytes in
    // UTF-8 but has to match n = 4.
    std::u32string cps = engine::text::ToU32(k);
    if (static_cast<int>(cps.size()) == n) out.push_back(std::move(cps));
  }
  return out;
}

// Letters keep the word's order and its repeats. The result can be shorter than the word when
// characters are skipped, and is empty without candidates.
std::vector<Harf> LevelCreator::DrawLetters(const std::vector<std::u32string>& candidates, SeededRandom& random) {
  std::vector<Harf> letters;
  if (candidates.empty()) return letters;
  const std::u32string& word = candidates[random.Below(static_cast<uint32_t>(candidates.size()))];
  for (char32_t c : word) {
    Harf h = HarfFromCodePoint(c);
    if (h != Harf::None) letters.push_back(h);  // a character that is no letter is skipped
  }
  return letters;
}

std::vector<Harf> LevelCreator::CreatHorooF(int n) { return DrawLetters(KeyWordsOfLength(keyWords(), n), random_); }

bool LevelCreator::SearchLetters(const std::vector<std::u32string>& candidates, const WordMap& map, int minWordSize,
                                 int minValidWordsNo, int maxDraws, SeededRandom& random, bool plainScan,
                                 const std::atomic<bool>* cancel, std::vector<Harf>& horoof,
                                 std::vector<std::string>& validWords) {
  if (candidates.empty()) return false;
  std::vector<uint32_t> found;
  // Each draw is independent and may pick the same word again, so maxDraws is what bounds the loop
  // when no key word spells enough.
  for (int draw = 0; draw < maxDraws; ++draw) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return false;
    std::vector<Harf> letters = DrawLetters(candidates, random);
    if (plainScan) map.SpellIndicesByScan(letters, minWordSize, found);
    else map.SpellIndices(letters, minWordSize, found);
    if (static_cast<int>(found.size()) >= minValidWordsNo) {
      // The outputs are written on success alone; after a false return they hold what the caller
      // put there.
      horoof = std::move(letters);
      validWords = map.Words(found);
      return true;
    }
  }
  return false;
}

// Checks everything before changing anything, so a refused level comes back unaltered. Number,
// size and grid are then renewed for the current request, using the gameTyp and boardSize members.
bool LevelCreator::Reuse(const std::shared_ptr<Level>& level) {
  if (!level || level->Horoof.empty() || level->boardWords.empty()) return false;
  for (const auto& w : level->boardWords)
    for (const std::string& banned : BannedWords())
      if (w && w->word == banned) return false;
  if (boardSize < 1 || boardSize > LevelJson::kMaxBoardSize) return false;
  // Cells count from 0, so a board of 15 takes x and y from 0 to 14; a tile at 15 refuses the
  // whole level.
  for (const auto& w : level->boardWords)
    for (const auto& t : w ? w->tiles : std::vector<WordTilePtr>{})
      if (!t || t->x < 0 || t->y < 0 || t->x >= boardSize || t->y >= boardSize) {
        engine::Log::Error("out Of Range::tile (" + (t ? std::to_string(t->x) + ", " + std::to_string(t->y) : "none") +
                           ") of \"" + w->word + "\" lies outside the " + std::to_string(boardSize) + " board");
        return false;
      }
  std::string error;
  if (!LevelJson::ValidateBoardWords(level->boardWords, boardSize, error)) {
    engine::Log::Error("LevelCreator: kept crossword refused: " + error);
    return false;
  }
  level->levelNumber = GetLevelNO(gameTyp);
  level->boardSize = boardSize;
  auto grid = std::make_shared<Crossword>(boardSize, boardSize);
  for (const auto& w : level->boardWords)
    for (const auto& t : w->tiles) {
      // The grid gets new cells with copied letters, not the words' own tiles. Where two words
      // cross, the later one fills the cell.
      auto cell = std::make_shared<WordTile>(t->x, t->y);
      cell->text = t->text;
      (*grid)(t->x, t->y) = std::move(cell);
    }
  level->crossWord = std::move(grid);
  return true;
}

void LevelCreator::CreatCrossWordFromBoard(std::shared_ptr<Level> level, GameTyp gameTyp, int minWordSize,
                                           int boardSize, int horoofNo, int minValidWordsNo, int minBoardWordsNo,
                                           OnCreate onCerate, OnFailed onFailed) {
  if (busy_) {
    engine::Log::Warning("LevelCreator: a new request replaces the one in flight");
    CancelSearch();
  }
  // Reuse reads these two members, so they must be set before it is called.
  this->gameTyp = gameTyp;
  this->boardSize = boardSize;
  if (Reuse(level)) {
    // A reused level is reported before this call returns, whereas a searched one arrives later
    // from the routine. Callers must be ready for both.
    if (onCerate) onCerate(level);
    return;
  }
  Init(gameTyp, minWordSize, boardSize, horoofNo, minValidWordsNo, minBoardWordsNo, std::move(onCerate),
       std::move(onFailed));
}

void LevelCreator::Init(GameTyp gameTyp, int minWordSize, int boardSize, int horoofNo, int minValidWordsNo,
                        int minBoardWordsNo, OnCreate onCerate, OnFailed onFailed) {
  if (busy_) CancelSearch();
  // The request is kept in members because each further search of the same request reads it again.
  this->gameTyp = gameTyp;
  this->minWordSize = minWordSize;
  this->boardSize = boardSize;
  this->horoofNo = horoofNo;
  this->minValidWordsNo = minValidWordsNo;
  this->minBoardWordsNo = minBoardWordsNo;
  onCerate_ = std::move(onCerate);
  onFailed_ = std::move(onFailed);
  busy_ = true;
  searches_ = 0;
  crosswordReady_.store(0, std::memory_order_relaxed);
  // Also answers at once: onFailed runs before Init returns.
  if (boardSize < 1 || boardSize > LevelJson::kMaxBoardSize) {
    Fail("board size " + std::to_string(boardSize) + " is outside 1.." + std::to_string(LevelJson::kMaxBoardSize));
    return;
  }
  CreateCrossword();
}

void LevelCreator::CreateCrossword() {
  // Assigning to a std::thread that is still joinable ends the program, so the old worker must be
  // joined first.
  JoinWorker();  // a finished worker of the previous search
  std::vector<std::u32string> candidates = KeyWordsOfLength(keyWords(), horoofNo);
  if (candidates.empty()) {
    Fail("no key word of " + std::to_string(horoofNo) + " letters");
    return;
  }
  const WordMap& map = words ? *words : Dictionary::dictionary();  // loaded here, on the main thread
  if (map.empty()) {
    // A dictionary that did not load spells nothing: searching would never end.
    Fail("the dictionary holds no words (a missing or broken dictionary resource)");
    return;
  }
  ++searches_;
  // The worker gets a generator of its own, so random_ is never touched from the other thread.
  // Generate takes its two seeds per search in the same order.
  SeededRandom workerRandom(random_.Next());
  layoutSeed_ = random_.Next();
  crosswordReady_.store(0, std::memory_order_relaxed);
  horoof_.clear();
  validWords_.clear();
  // Started while the flag is 0 and before the worker exists, so the routine can't see a result,
  // and clear poll_, before poll_ has been assigned.
  poll_ = StartRoutine(LevelFinalCheck());
  // The request's numbers are captured by value, but the word map by reference: the map must stay
  // alive and unchanged until the worker is joined.
  worker_ = std::thread([this, candidates = std::move(candidates), &map, workerRandom, minWordSize = minWordSize,
                         minValid = minValidWordsNo, maxDraws = maxLetterDraws]() mutable {
    std::vector<Harf> letters;
    std::vector<std::string> found;
    bool ok = SearchLetters(candidates, map, minWordSize, minValid, maxDraws, workerRandom, false, &cancel_, letters,
                            found);
    if (ok) {
      horoof_ = std::move(letters);
      validWords_ = std::move(found);
    }
    // Written last, with release order, so that a main thread reading 1 with acquire order also
    // sees the finished letters and words. A cancelled search ends in -1 like an exhausted one,
    // but its routine is stopped before it can report that.
    crosswordReady_.store(ok ? 1 : -1, std::memory_order_release);
  });
}

// Looks once a second, so a result may wait up to about a second before it is taken up.
engine::Routine LevelCreator::LevelFinalCheck() {
  while (crosswordReady_.load(std::memory_order_acquire) == 0) co_await engine::Seconds(1);
  JoinWorker();
  // Cleared before any callback or further search: a cancel from there must not stop this routine
  // while it is running.
  poll_ = 0;
  if (crosswordReady_.load(std::memory_order_acquire) < 0) {
    Fail("the letters of " + std::to_string(maxLetterDraws) + " draws never spelled " +
         std::to_string(minValidWordsNo) + " words (" + RequestText(horoofNo, boardSize) + ")");
    co_return;
  }
  auto level = std::make_shared<Level>(GetLevelNO(gameTyp), boardSize, minWordSize, horoof_, validWords_);
  // The creator's own layout gets the same word map as the search; a board set from outside keeps
  // its own settings.
  if (!board) ownLayout_.words = words;
  BoardLayout& layout = board ? *board : ownLayout_;
  // Seeded anew for each layout, so the result doesn't depend on how much an earlier layout drew.
  layout.random().Seed(layoutSeed_);
  layout.LayOut(*level);
  if (static_cast<int>(level->boardWords.size()) < minBoardWordsNo) {
    crosswordReady_.store(0, std::memory_order_relaxed);
    // searches_ already counts the search just laid out: with a limit of 3, the third poor layout
    // fails the request.
    if (searches_ >= maxSearches) {
      Fail(std::to_string(searches_) + " layouts placed fewer than " + std::to_string(minBoardWordsNo) +
           " words (" + RequestText(horoofNo, boardSize) + ")");
      co_return;
    }
    CreateCrossword();
    co_return;
  }
  crossword_ = level;
  busy_ = false;
  // Moved out and the request closed before the call, so the callback can start a new request
  // without its fresh callbacks being wiped afterwards.
  OnCreate callback = std::move(onCerate_);
  onCerate_ = nullptr;
  onFailed_ = nullptr;
  if (callback) callback(level);
}

void LevelCreator::Fail(const std::string& reason) {
  engine::Log::Error("LevelCreator: no crossword: " + reason);
  busy_ = false;
  // Same order as on success: the state is reset first, so the failure callback may ask again.
  OnFailed failed = std::move(onFailed_);
  onCerate_ = nullptr;
  onFailed_ = nullptr;
  if (failed) failed(reason);
}

// Needs no game object, preferences or routine; the level number comes with the request. The same
// inputs and seed repeat the same sequence of draws. It returns null on failure and fills `error`
// if given; on success `error` is left alone.
std::shared_ptr<Level> LevelCreator::Generate(const Request& r, const std::vector<std::string>& keyWords,
                                              const WordMap& map, uint32_t seed, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<Level> {
    if (error) *error = why;
    return nullptr;
  };
  if (r.boardSize < 1 || r.boardSize > LevelJson::kMaxBoardSize) return fail("board size out of range");
  std::vector<std::u32string> candidates = KeyWordsOfLength(keyWords, r.horoofNo);
  if (candidates.empty()) return fail("no key word of " + std::to_string(r.horoofNo) + " letters");
  SeededRandom random(seed);
  BoardLayout layout;
  layout.words = &map;
  // Too few placed words leads to another round, but letters that never spell enough end the call
  // at once, as in the threaded search. A limit of 0 fails without trying.
  for (int search = 0; search < r.maxSearches; ++search) {
    SeededRandom workerRandom(random.Next());
    layout.random().Seed(random.Next());
    std::vector<Harf> letters;
    std::vector<std::string> found;
    if (!SearchLetters(candidates, map, r.minWordSize, r.minValidWordsNo, r.maxLetterDraws, workerRandom,
                       r.plainScan, nullptr, letters, found))
      return fail("the letters never spelled " + std::to_string(r.minValidWordsNo) + " words");
    auto level = std::make_shared<Level>(r.levelNumber, r.boardSize, r.minWordSize, std::move(letters), std::move(found));
    layout.LayOut(*level);
    if (static_cast<int>(level->boardWords.size()) >= r.minBoardWordsNo) return level;
  }
  return fail("no layout placed " + std::to_string(r.minBoardWordsNo) + " words");
}

}  // namespace puzzle
