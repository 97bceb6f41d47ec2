// An order-preserving map from word to meaning: the game's word dictionary. The order is the
// order of the dictionary resource's members, which is the order the dictionary search lists
// its words in (and so decides ties in the crossword layout).
//
// Besides the map it keeps a search index: every word made only of wheel letters is filed
// under its letter-count signature (its letters sorted), so "which words do these letters
// spell" is a few lookups, one per sub-multiset of the letters, instead of a scan of every
// word. Filled on the main thread; afterwards only read, from any thread.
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
  static constexpr int kPackedLetters = 10;  // 6 bits per letter in a 64-bit key
  void IndexEntry(uint32_t index);
  void CollectByCounts(const uint8_t* counts, int minLen, int maxLen, std::vector<uint32_t>& out) const;

  // After a whole load: the same index as a flat trie over the sorted letters (children of a
  // node side by side in letter order), walked with the wheel's letter counts. Words added
  // one by one afterwards fall back to the hashed prefix keys below.
  struct TrieNode {
    uint32_t childMask = 0;  // bit h-1: a child for letter h
    uint32_t firstChild = 0;
    uint32_t hitsBegin = 0, hitsEnd = 0;  // entries in map order, in trieHits_
    uint16_t childCount = 0;
    uint8_t letter = 0;
  };
  void Compile();
  void WalkTrie(uint32_t node, int len, int last, int usedOfLast, const uint8_t* counts, uint32_t wheelMask, int minLen,
                int maxLen, uint64_t* seen) const;
  bool compiled_ = false;
  std::vector<TrieNode> trie_;
  std::vector<uint32_t> trieHits_;

  std::vector<Entry> entries_;
  std::vector<std::u32string> decoded_;  // each entry's word as code points, for the plain scan
  std::unordered_map<std::string, uint32_t> position_;
  // Signature (sorted letter numbers packed 6 bits each) -> entries in map order. Every
  // prefix of a signature has a node too (maybe without entries), so the search stops
  // extending a choice of letters as soon as no word starts that way.
  // An open-addressing table (key 0 never stored: the empty word has its own node).
  const std::vector<uint32_t>* FindNode(uint64_t key) const;
  std::vector<uint32_t>& NodeFor(uint64_t key);
  std::vector<uint64_t> slotKeys_;       // 0: a free slot
  std::vector<uint32_t> slotNodes_;      // index into nodes_
  std::vector<std::vector<uint32_t>> nodes_;
  size_t usedSlots_ = 0;
  int emptyWordNode_ = -1;
  // Spellable words too long to pack, with their letter counts.
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> longWords_;
  // Letter counts and length of every spellable word, for wheels too large to enumerate.
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> allCounts_;
};

}  // namespace puzzle
