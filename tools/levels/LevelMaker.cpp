#include "tools/levels/LevelMaker.h"

#include <algorithm>

#include "puzzle/BoardLayout.h"
#include "puzzle/LevelCreator.h"

namespace levels {

// Levels below this one prefer small crosswords (see Make).
constexpr int kGentleUntilLevel = 66;

using puzzle::Harf;
using puzzle::Level;

const std::vector<Tier>& Tiers() {
  static const std::vector<Tier> tiers = {
      // first level, letters, board, shortest word, fewest valid words, fewest board words
      {2, 4, 8, 2, 6, 4},     {31, 4, 8, 2, 8, 5},     {66, 5, 9, 2, 10, 6},
      {106, 5, 10, 3, 10, 6}, {151, 5, 10, 2, 14, 8},  {201, 6, 11, 3, 12, 7},
      {256, 6, 12, 3, 15, 9}, {326, 6, 12, 3, 18, 11},
  };
  return tiers;
}

const Tier& TierOf(int levelNumber) {
  const Tier* found = &Tiers().front();
  for (const Tier& t : Tiers())
    if (levelNumber >= t.firstLevel) found = &t;
  return *found;
}

const std::string& FirstTutorialWord() {
  static const std::string w = "\u062A\u0631\u0634";
  return w;
}
const std::string& SecondTutorialWord() {
  static const std::string w = "\u0634\u0631";
  return w;
}

LevelMaker::LevelMaker(const puzzle::WordMap& words, std::vector<std::string> keyWords, uint32_t seed)
    : words_(words), keyWords_(std::move(keyWords)), seed_(seed) {}

namespace {

uint32_t Mix(uint32_t seed, int level, int attempt) {
  uint64_t z = (static_cast<uint64_t>(seed) << 32) ^ (static_cast<uint64_t>(level) * 0x9E3779B1u) ^
               (static_cast<uint64_t>(attempt) * 0x85EBCA77u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return static_cast<uint32_t>(z ^ (z >> 31));
}

bool HoldsBanned(const Level& level) {
  const auto& banned = puzzle::LevelCreator::BannedWords();
  auto isBanned = [&](const std::string& w) { return std::find(banned.begin(), banned.end(), w) != banned.end(); };
  for (const auto& w : level.boardWords)
    if (isBanned(w->word)) return true;
  return std::any_of(level.hidenWords.begin(), level.hidenWords.end(), isBanned);
}

std::string LetterSet(const std::vector<Harf>& letters) {
  std::vector<int> n;
  for (Harf h : letters) n.push_back(static_cast<int>(h));
  std::sort(n.begin(), n.end());
  std::string key;
  for (int v : n) key += std::to_string(v) + ",";
  return key;
}

}  // namespace

void LevelMaker::Finish(Level& level) const {
  // Level files keep each tile's letter as a value too.
  for (const auto& w : level.boardWords)
    for (const auto& t : w->tiles) {
      puzzle::TryParseHarf(t->text, t->harf);
      t->block = false;
    }
  // Every fifth level pays coins: one on the first letter of each of its first three words.
  if (level.levelNumber % 5 == 0)
    for (size_t i = 0; i < level.boardWords.size() && i < 3; ++i) level.boardWords[i]->tiles.front()->hasCoin = true;
}

std::shared_ptr<Level> LevelMaker::MakeFirst(std::string* error) {
  // The tutorial words on the board (the longer one in the middle), the others the letters
  // spell as hidden words.
  std::vector<Harf> letters;
  for (const std::string& l : puzzle::BoardLayout::SplitLetters(FirstTutorialWord())) {
    Harf h = Harf::None;
    puzzle::TryParseHarf(l, h);
    letters.push_back(h);
  }
  std::vector<std::string> spelled = words_.Spell(letters, 2);
  for (int attempt = 0; attempt < 200; ++attempt) {
    auto level = std::make_shared<Level>(1, 7, 2, letters,
                                         std::vector<std::string>{SecondTutorialWord(), FirstTutorialWord()});
    puzzle::BoardLayout layout(Mix(seed_, 1, attempt));
    layout.LayOut(*level);
    if (level->boardWords.size() != 2) continue;
    level->hidenWords.clear();
    for (const std::string& w : spelled)
      if (w != FirstTutorialWord() && w != SecondTutorialWord()) level->hidenWords.push_back(w);
    Finish(*level);
    usedLetterSets_[LetterSet(letters)] = 1;
    return level;
  }
  if (error) *error = "level 1: the tutorial words did not cross";
  return nullptr;
}

int LevelMaker::FreshSetsLeft(int letters) {
  auto it = freshSetsLeft_.find(letters);
  if (it == freshSetsLeft_.end()) {
    std::map<std::string, int> sets;
    for (const std::u32string& k : puzzle::LevelCreator::KeyWordsOfLength(keyWords_, letters)) {
      std::vector<Harf> hs;
      for (char32_t c : k)
        if (Harf h = puzzle::HarfFromCodePoint(c); h != Harf::None) hs.push_back(h);
      sets[LetterSet(hs)] = 1;
    }
    int left = 0;
    for (const auto& [set, one] : sets) left += !usedLetterSets_.count(set);
    it = freshSetsLeft_.emplace(letters, left).first;
  }
  return it->second;
}

std::shared_ptr<Level> LevelMaker::Make(int levelNumber, std::string* error) {
  if (levelNumber == 1) return MakeFirst(error);
  const Tier& tier = TierOf(levelNumber);
  puzzle::LevelCreator::Request r;
  r.levelNumber = levelNumber;
  r.horoofNo = tier.horoofNo;
  r.boardSize = tier.boardSize;
  r.minWordSize = tier.minWordSize;
  r.minValidWordsNo = tier.minValidWordsNo;
  r.minBoardWordsNo = tier.minBoardWordsNo;
  std::string why;
  // The first seasons teach the game: among several good crosswords keep the one with the
  // fewest board words, so a new player meets a handful of words, not a wall of them.
  const int candidatesWanted = levelNumber < kGentleUntilLevel ? 16 : 1;
  std::shared_ptr<Level> best;
  bool bestFresh = false;
  int candidates = 0;
  for (int attempt = 0; attempt < 400 && candidates < candidatesWanted; ++attempt) {
    auto level = puzzle::LevelCreator::Generate(r, keyWords_, words_, Mix(seed_, levelNumber, attempt), &why);
    if (!level) continue;
    // A fresh letter set while the key words still offer one (a player must not meet the same
    // wheel twice); only with none left is a repeat allowed.
    const std::string set = LetterSet(level->Horoof);
    const bool fresh = !usedLetterSets_.count(set);
    if (!fresh && FreshSetsLeft(r.horoofNo) > 0) continue;
    if (HoldsBanned(*level)) continue;
    ++candidates;
    if (!best || level->boardWords.size() < best->boardWords.size()) {
      best = std::move(level);
      bestFresh = fresh;
    }
  }
  if (best) {
    Finish(*best);
    if (bestFresh) {
      // Counted before the set is taken: a count first made afterwards would already leave it out.
      FreshSetsLeft(r.horoofNo);
      usedLetterSets_[LetterSet(best->Horoof)] = levelNumber;
      --freshSetsLeft_[r.horoofNo];
    }
    return best;
  }
  if (error) *error = "level " + std::to_string(levelNumber) + ": " + (why.empty() ? "no usable crossword" : why);
  return nullptr;
}

std::vector<std::shared_ptr<Level>> LevelMaker::MakeAll(int count, std::string* error) {
  std::vector<std::shared_ptr<Level>> out;
  usedLetterSets_.clear();
  freshSetsLeft_.clear();
  for (int n = 1; n <= count; ++n) {
    auto level = Make(n, error);
    if (!level) return {};
    out.push_back(std::move(level));
  }
  return out;
}

}  // namespace levels
