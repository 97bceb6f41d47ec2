// The campaign's level files, made with the game's crossword generator and level writer.
// Level 1 is the word-entry tutorial's level: its wheel spells the two tutorial words and both
// are on the board. Later levels grow with the campaign (more letters, larger boards, more
// words); every fifth level carries coins. A seed decides everything.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/Level.h"
#include "puzzle/WordMap.h"

namespace levels {

struct Tier {
  int firstLevel;
  int horoofNo, boardSize, minWordSize, minValidWordsNo, minBoardWordsNo;
};

// The presets by level number.
const std::vector<Tier>& Tiers();
const Tier& TierOf(int levelNumber);

// The two words of the first level's tutorial.
const std::string& FirstTutorialWord();
const std::string& SecondTutorialWord();

class LevelMaker {
 public:
  LevelMaker(const puzzle::WordMap& words, std::vector<std::string> keyWords, uint32_t seed);

  // Levels 1..count in order (a letter set is not used twice). Null with `error` set when one
  // cannot be made.
  std::vector<std::shared_ptr<puzzle::Level>> MakeAll(int count, std::string* error);
  std::shared_ptr<puzzle::Level> MakeFirst(std::string* error);
  std::shared_ptr<puzzle::Level> Make(int levelNumber, std::string* error);

 private:
  void Finish(puzzle::Level& level) const;
  int FreshSetsLeft(int letters);  // letters on tiles, coins, a check read-back
  const puzzle::WordMap& words_;
  std::vector<std::string> keyWords_;
  uint32_t seed_;
  std::map<std::string, int> usedLetterSets_;
  std::map<int, int> freshSetsLeft_;  // by letter count: key-word letter sets not used yet
};

}  // namespace levels
