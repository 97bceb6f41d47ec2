// An order-preserving map from word to meaning: the game's word dictionary. The order is the
// order of the dictionary resource's members, which is the order the dictionary search lists
// its words in (and so decides ties in the crossword layout).
//
// Besides the map it keeps a search index of bit rows over the entries, in map order: for each
// group of four letters and each choice of letters in the group, the words that use any of
// them; for each letter, the words holding it twice or more and three times or more; for
// each short length, the words shorter than it. A wheel rules out every word using a letter
// it lacks, holding a letter more often than it does, or too short by ORing a dozen rows (a
// few kilobytes read in order); the few words holding a letter four times or more are then
// checked against the wheel's counts. Kept up to date word by word; filled on the main thread,
// afterwards only read, from any thread.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "puzzle/Harf.h"

namespace puzzle {

class WordMap {
 public:
  struct Entry {
    std::string word;
    std::string meaning;
  };

  // Reads a JSON object of word -> meaning. Text that is no JSON object is logged and gives
  // false with an empty map; a member whose meaning is not a string is skipped with a warning.
  bool LoadJson(std::string_view text, std::string_view source);

  // Appends a word, or gives an existing word a new meaning in place.
  void Add(std::string word, std::string meaning);
  void Clear();

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }
  // The meaning, or null for a word without an entry.
  const std::string* Find(std::string_view word) const;
  bool Contains(std::string_view word) const { return Find(word) != nullptr; }

  // Every word the letters spell, each letter used at most once, with at least
  // `minWordSize` and at most letters.size() characters, in map order (through the index).
  std::vector<std::string> Spell(const std::vector<Harf>& letters, int minWordSize) const;
  // The same result by the plain scan, as the generator's procedure reads: every word in map
  // order (decoded once, when added), its length tested first, then matched character by
  // character against a fresh pool of the letters' names, taking the first equal letter.
  // Kept as the reference and the fair baseline of the benchmark.
  std::vector<std::string> SpellByScan(const std::vector<Harf>& letters, int minWordSize) const;
  // The same two searches giving entry indices (ascending, so in map order) into a buffer the
  // caller keeps: the generator's draws only count the words until enough are found.
  void SpellIndices(const std::vector<Harf>& letters, int minWordSize, std::vector<uint32_t>& out) const;
  void SpellIndicesByScan(const std::vector<Harf>& letters, int minWordSize, std::vector<uint32_t>& out) const;
  std::vector<std::string> Words(const std::vector<uint32_t>& indices) const;

 private:
  // The rows, one after the other, each `stride_` 64-bit words long (bit i = entry i).
  static constexpr int kGroups = 8;        // of four letters each: the 32 letters
  static constexpr int kGroupRows = 16;    // one per choice of letters in a group
  static constexpr int kShortRows = 16;    // words shorter than 0..15 letters
  static constexpr int kLetterRows = 2 * kHarfCount;  // per letter: twice or more, thrice or more
  static constexpr int kGroupRow0 = 0;
  static constexpr int kLetterRow0 = kGroupRow0 + kGroups * kGroupRows;
  static constexpr int kShortRow0 = kLetterRow0 + kLetterRows;
  static constexpr int kRowCount = kShortRow0 + kShortRows;
  void IndexEntry(uint32_t index);
  void GrowRows(size_t words64);
  uint64_t* Row(int row) { return rows_.data() + static_cast<size_t>(row) * stride_; }
  const uint64_t* Row(int row) const { return rows_.data() + static_cast<size_t>(row) * stride_; }

  std::vector<Entry> entries_;
  std::vector<std::u32string> decoded_;  // each entry's word as code points, for the plain scan
  std::unordered_map<std::string, uint32_t> position_;
  // A word that is not made of wheel letters alone sits in every row of group 0, so no wheel
  // spells it.
  std::vector<uint64_t> rows_;
  size_t stride_ = 0;
  std::vector<bool> rowUsed_;  // rows with a bit set (the others are skipped)
  // The entries holding a letter four times or more, and their letter counts.
  std::vector<uint64_t> heavy_;
  std::unordered_map<uint32_t, std::vector<uint8_t>> heavyCounts_;
};

}  // namespace puzzle
