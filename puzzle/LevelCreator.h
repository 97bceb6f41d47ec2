// The crossword generator. A request either reuses a crossword the caller kept (when it has
// letters and board words, no banned word and fits the board) and calls back at once, or
// starts a search: a worker thread draws wheel letters from a random key word of the wanted
// length and lists the dictionary words they spell until enough are found, publishes them,
// and ends; a routine on the main thread looks for the result once a second, lays the
// crossword out and calls back, or searches again when too few words fit on the board.
//
// Bounds: a search gives up after maxLetterDraws draws, a request after maxSearches
// searches; a request that cannot succeed (no key word of the wanted length, a board size
// out of range) fails at once. A failure is a logged error and a call of onFailed. Destroying
// or deactivating the component cancels a search in flight and joins its worker.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/GameTyp.h"
#include "puzzle/Harf.h"
#include "puzzle/Level.h"
#include "puzzle/SeededRandom.h"
#include "puzzle/WordMap.h"

namespace puzzle {

// The level controller's game types: designed 0, daily 1, challenge 2, realTime 3, turnBase 4.

class LevelCreator : public engine::Component {
 public:
  using OnCreate = std::function<void(std::shared_ptr<Level>)>;
  using OnFailed = std::function<void(const std::string& reason)>;

  // The parameters of the request that started the last search (defaults of the component).
  GameTyp gameTyp{};
  int minWordSize = 3;
  int boardSize = 12;
  int horoofNo = 6;
  int minValidWordsNo = 20;
  int minBoardWordsNo = 15;

  // Limits that keep a request from spinning.
  int maxLetterDraws = 5000;  // per search
  int maxSearches = 100;      // per request

  // The layout to use (the level controller's board); null: one of its own.
  BoardLayout* board = nullptr;
  // The dictionary to search; null: the game's (loaded on the main thread before a search).
  const WordMap* words = nullptr;

  // The six words a reused crossword must not hold.
  static const std::vector<std::string>& BannedWords();
  // The level number of a game type: designed -> the stored "lastLevel" + 1, daily -1,
  // challenge -3, realTime -2, anything else 0.
  static int GetLevelNO(GameTyp gameTyp);

  LevelCreator() = default;
  ~LevelCreator() override;

  // Returns at once; onCerate runs later on the main thread, or before this returns when the
  // handed-in crossword is reused. A request made while another is in flight replaces it.
  void CreatCrossWordFromBoard(std::shared_ptr<Level> level, GameTyp gameTyp, int minWordSize, int boardSize,
                               int horoofNo, int minValidWordsNo, int minBoardWordsNo, OnCreate onCerate,
                               OnFailed onFailed = {});
  // Stores the parameters and starts a new search.
  void Init(GameTyp gameTyp, int minWordSize, int boardSize, int horoofNo, int minValidWordsNo,
            int minBoardWordsNo, OnCreate onCerate, OnFailed onFailed = {});
  // Letters drawn from a random key word of n letters (characters that are no letter are
  // skipped, so fewer may come back); empty when there is no such key word.
  std::vector<Harf> CreatHorooF(int n);

  // The key words; read from the resource "KeyWords" on first need unless set here.
  void SetKeyWords(std::vector<std::string> keyWords);
  const std::vector<std::string>& keyWords();
  static std::vector<std::string> LoadKeyWords();

  void Seed(uint32_t seed) { random_.Seed(seed); }
  bool busy() const { return busy_; }
  // Searches started for the current (or last) request.
  int searchCount() const { return searches_; }

  void OnDisable() override;
  void OnDestroy() override;

  // One whole generation without a thread or a poll (tools, the benchmark): the same draws
  // and layout a seeded component makes. Null (with `error` set) when it gives up.
  struct Request {
    int levelNumber = 0;
    int minWordSize = 3, boardSize = 12, horoofNo = 6, minValidWordsNo = 20, minBoardWordsNo = 15;
    int maxLetterDraws = 5000, maxSearches = 100;
    bool plainScan = false;  // search by the reference scan instead of the index
  };
  static std::shared_ptr<Level> Generate(const Request& request, const std::vector<std::string>& keyWords,
                                         const WordMap& map, uint32_t seed, std::string* error = nullptr);

  // The worker's loop: draws until the letters spell minValidWordsNo words, at most maxDraws
  // times. False when it gave up or was cancelled.
  static bool SearchLetters(const std::vector<std::u32string>& candidates, const WordMap& map, int minWordSize,
                            int minValidWordsNo, int maxDraws, SeededRandom& random, bool plainScan,
                            const std::atomic<bool>* cancel, std::vector<Harf>& horoof,
                            std::vector<std::string>& validWords);
  static std::vector<std::u32string> KeyWordsOfLength(const std::vector<std::string>& keyWords, int n);
  static std::vector<Harf> DrawLetters(const std::vector<std::u32string>& candidates, SeededRandom& random);

 private:
  void CreateCrossword();  // starts a search
  engine::Routine LevelFinalCheck();
  void Fail(const std::string& reason);
  void CancelSearch();
  void JoinWorker();
  bool Reuse(const std::shared_ptr<Level>& level);

  std::vector<std::string> keyWords_;
  bool keyWordsLoaded_ = false;
  // Published by the worker: the lists first, then the flag (release); read after the flag (acquire).
  std::vector<Harf> horoof_;
  std::vector<std::string> validWords_;
  std::atomic<int> crosswordReady_{0};  // 0 clear, 1 ready, -1 the search gave up
  std::atomic<bool> cancel_{false};
  std::thread worker_;

  std::shared_ptr<Level> crossword_;
  OnCreate onCerate_;
  OnFailed onFailed_;
  bool busy_ = false;
  int searches_ = 0;
  uint32_t layoutSeed_ = 0;
  engine::RoutineId poll_ = 0;
  SeededRandom random_;
  BoardLayout ownLayout_;
};

}  // namespace puzzle
