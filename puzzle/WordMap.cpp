#include "puzzle/WordMap.h"

#include <algorithm>
#include <bit>
#include <map>
#include <array>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace puzzle {
namespace {

// The letter numbers of a word, or false when one of its characters is no letter.
bool WordLetters(std::string_view word, std::vector<uint8_t>& counts, int& length) {
  counts.assign(kHarfCount, 0);
  length = 0;
  for (char32_t c : engine::text::ToU32(word)) {
    Harf h = HarfFromCodePoint(c);
    if (h == Harf::None) return false;
    ++counts[static_cast<int>(h)];
    ++length;
  }
  return true;
}

}  // namespace

namespace {

// Reads the dictionary object member by member. (Building an ordered JSON object first would
// cost a linear search per member: quadratic in the size of the dictionary.)
struct DictionaryReader : nlohmann::json_sax<engine::Json> {
  WordMap* map;
  int depth = 0;
  bool topIsObject = false;
  std::string currentKey;
  int skipped = 0;
  std::string error;

  explicit DictionaryReader(WordMap* m) : map(m) {}
  bool Value() {
    if (depth == 0) return false;  // a top level that is no object
    if (depth == 1) ++skipped;     // a meaning that is no text
    return true;
  }
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool string(string_t& val) override {
    if (depth == 0) return false;
    if (depth == 1) map->Add(std::move(currentKey), std::move(val));
    return true;
  }
  bool start_object(std::size_t) override {
    if (depth == 0) topIsObject = true;
    if (depth == 1) ++skipped;
    ++depth;
    return true;
  }
  bool end_object() override {
    --depth;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth == 0) return false;
    if (depth == 1) ++skipped;
    ++depth;
    return true;
  }
  bool end_array() override {
    --depth;
    return true;
  }
  bool key(string_t& val) override {
    if (depth == 1) currentKey = std::move(val);
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    error = e.what();
    (void)position;
    return false;
  }
};

}  // namespace

bool WordMap::LoadJson(std::string_view text, std::string_view source) {
  Clear();
  DictionaryReader reader(this);
  bool ok = engine::Json::sax_parse(text.begin(), text.end(), &reader) && reader.topIsObject;
  if (!ok) {
    Clear();
    engine::Log::Error(std::string(source) + ": the dictionary is not a JSON object of words" +
                       (reader.error.empty() ? "" : " (" + reader.error + ")"));
    return false;
  }
  if (reader.skipped)
    engine::Log::Warning(std::string(source) + ": " + std::to_string(reader.skipped) +
                         " entries without a text meaning skipped");
  Compile();
  return true;
}

void WordMap::Compile() {
  trie_.clear();
  trieHits_.clear();
  // A node-per-prefix trie over the sorted letters of every spellable word, first built with
  // child maps, then laid out flat: each node's children next to each other, in letter order.
  struct Build {
    std::map<uint8_t, uint32_t> children;
    std::vector<uint32_t> hits;
  };
  std::vector<Build> build(1);
  for (const auto& [index, c] : allCounts_) {
    uint32_t at = 0;
    for (int h = 1; h < kHarfCount; ++h)
      for (int k = 0; k < c[h]; ++k) {
        auto it = build[at].children.find(static_cast<uint8_t>(h));
        if (it == build[at].children.end()) {
          uint32_t child = static_cast<uint32_t>(build.size());
          build[at].children.emplace(static_cast<uint8_t>(h), child);
          build.emplace_back();
          at = child;
        } else {
          at = it->second;
        }
      }
    build[at].hits.push_back(index);
  }
  // Breadth first, so a node's children are one run.
  trie_.resize(build.size());
  std::vector<uint32_t> order{0}, flatOf(build.size());
  flatOf[0] = 0;
  for (size_t q = 0; q < order.size(); ++q) {
    uint32_t b = order[q];
    TrieNode& n = trie_[q];
    n.hitsBegin = static_cast<uint32_t>(trieHits_.size());
    trieHits_.insert(trieHits_.end(), build[b].hits.begin(), build[b].hits.end());
    n.hitsEnd = static_cast<uint32_t>(trieHits_.size());
    n.firstChild = static_cast<uint32_t>(order.size());
    n.childCount = static_cast<uint16_t>(build[b].children.size());
    for (const auto& [letter, child] : build[b].children) {
      n.childMask |= 1u << (letter - 1);
      flatOf[child] = static_cast<uint32_t>(order.size());
      trie_[order.size()].letter = letter;
      order.push_back(child);
    }
  }
  compiled_ = true;
}

void WordMap::WalkTrie(uint32_t node, int len, int last, int usedOfLast, const uint8_t* counts, uint32_t wheelMask,
                       int minLen, int maxLen, uint64_t* seen) const {
  const TrieNode& n = trie_[node];
  if (len >= minLen)
    for (uint32_t k = n.hitsBegin; k < n.hitsEnd; ++k) seen[trieHits_[k] >> 6] |= uint64_t{1} << (trieHits_[k] & 63);
  if (len >= maxLen) return;
  // Only the children whose letter the wheel still has: the last letter again while copies
  // are left, or a later letter (a node's children never hold an earlier one).
  uint32_t allowed = wheelMask;
  if (last && usedOfLast >= counts[last]) allowed &= ~(1u << (last - 1));
  for (uint32_t m = n.childMask & allowed; m; m &= m - 1) {
    const int bit = std::countr_zero(m);
    const uint32_t child = n.firstChild + static_cast<uint32_t>(std::popcount(n.childMask & ((1u << bit) - 1)));
    const int h = bit + 1;
    WalkTrie(child, len + 1, h, h == last ? usedOfLast + 1 : 1, counts, wheelMask, minLen, maxLen, seen);
  }
}

void WordMap::Clear() {
  compiled_ = false;
  trie_.clear();
  trieHits_.clear();
  entries_.clear();
  decoded_.clear();
  position_.clear();
  slotKeys_.clear();
  slotNodes_.clear();
  nodes_.clear();
  usedSlots_ = 0;
  emptyWordNode_ = -1;
  longWords_.clear();
  allCounts_.clear();
}

void WordMap::Add(std::string word, std::string meaning) {
  if (auto it = position_.find(word); it != position_.end()) {
    entries_[it->second].meaning = std::move(meaning);
    return;
  }
  uint32_t index = static_cast<uint32_t>(entries_.size());
  position_.emplace(word, index);
  entries_.push_back({std::move(word), std::move(meaning)});
  decoded_.push_back(engine::text::ToU32(entries_.back().word));
  IndexEntry(index);
  compiled_ = false;  // the flat trie is rebuilt by the next whole load only
}

void WordMap::IndexEntry(uint32_t index) {
  std::vector<uint8_t> counts;
  int length = 0;
  if (!WordLetters(entries_[index].word, counts, length)) return;  // no wheel spells it
  bool packed = length <= kPackedLetters;
  if (packed) {
    uint64_t key = 0;
    for (int h = 1; h < kHarfCount; ++h)
      for (int k = 0; k < counts[h]; ++k) {
        key = (key << 6) | static_cast<uint64_t>(h);
        NodeFor(key);  // the prefix node
      }
    NodeFor(key).push_back(index);
  }
  counts.push_back(static_cast<uint8_t>(std::min(length, 255)));  // the length, after the counts
  if (!packed) longWords_.emplace_back(index, counts);
  allCounts_.emplace_back(index, std::move(counts));
}

namespace {
inline size_t Slot(uint64_t key, size_t mask) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & mask; }
}  // namespace

const std::vector<uint32_t>* WordMap::FindNode(uint64_t key) const {
  if (key == 0) return emptyWordNode_ < 0 ? nullptr : &nodes_[static_cast<size_t>(emptyWordNode_)];
  if (slotKeys_.empty()) return nullptr;
  const size_t mask = slotKeys_.size() - 1;
  for (size_t i = Slot(key, mask);; i = (i + 1) & mask) {
    if (slotKeys_[i] == key) return &nodes_[slotNodes_[i]];
    if (slotKeys_[i] == 0) return nullptr;
  }
}

std::vector<uint32_t>& WordMap::NodeFor(uint64_t key) {
  if (key == 0) {
    if (emptyWordNode_ < 0) {
      emptyWordNode_ = static_cast<int>(nodes_.size());
      nodes_.emplace_back();
    }
    return nodes_[static_cast<size_t>(emptyWordNode_)];
  }
  if ((usedSlots_ + 1) * 2 > slotKeys_.size()) {  // keep the table at most half full
    std::vector<uint64_t> oldKeys = std::move(slotKeys_);
    std::vector<uint32_t> oldNodes = std::move(slotNodes_);
    const size_t size = std::max<size_t>(64, oldKeys.size() * 2);
    slotKeys_.assign(size, 0);
    slotNodes_.assign(size, 0);
    for (size_t j = 0; j < oldKeys.size(); ++j)
      if (oldKeys[j]) {
        size_t i = Slot(oldKeys[j], size - 1);
        while (slotKeys_[i]) i = (i + 1) & (size - 1);
        slotKeys_[i] = oldKeys[j];
        slotNodes_[i] = oldNodes[j];
      }
  }
  const size_t mask = slotKeys_.size() - 1;
  size_t i = Slot(key, mask);
  for (; slotKeys_[i]; i = (i + 1) & mask)
    if (slotKeys_[i] == key) return nodes_[slotNodes_[i]];
  slotKeys_[i] = key;
  slotNodes_[i] = static_cast<uint32_t>(nodes_.size());
  ++usedSlots_;
  nodes_.emplace_back();
  return nodes_.back();
}

const std::string* WordMap::Find(std::string_view word) const {
  auto it = position_.find(std::string(word));
  return it == position_.end() ? nullptr : &entries_[it->second].meaning;
}

void WordMap::CollectByCounts(const uint8_t* counts, int minLen, int maxLen, std::vector<uint32_t>& out) const {
  for (const auto& [index, c] : allCounts_) {
    int len = c[kHarfCount];
    if (len < minLen || len > maxLen) continue;
    bool fits = true;
    for (int h = 1; h < kHarfCount && fits; ++h) fits = c[h] <= counts[h];
    if (fits) out.push_back(index);
  }
}

std::vector<std::string> WordMap::Spell(const std::vector<Harf>& letters, int minWordSize) const {
  std::vector<uint32_t> hits;
  SpellIndices(letters, minWordSize, hits);
  return Words(hits);
}

std::vector<std::string> WordMap::Words(const std::vector<uint32_t>& indices) const {
  std::vector<std::string> result;
  result.reserve(indices.size());
  for (uint32_t i : indices) result.push_back(entries_[i].word);
  return result;
}

void WordMap::SpellIndices(const std::vector<Harf>& letters, int minWordSize, std::vector<uint32_t>& hits) const {
  hits.clear();
  const int maxLen = static_cast<int>(letters.size());
  const int minLen = std::max(minWordSize, 0);
  if (minLen > maxLen) return;

  std::array<uint8_t, kHarfCount> counts{};
  for (Harf h : letters) {
    int i = static_cast<int>(h);
    if (i > 0 && i < kHarfCount) ++counts[i];  // None spells nothing
  }
  // The distinct letters in ascending order, so each sub-multiset forms its sorted key.
  std::array<int, kHarfCount> distinct{};
  int nDistinct = 0;
  long long subsets = 1;
  for (int h = 1; h < kHarfCount; ++h)
    if (counts[h]) {
      distinct[nDistinct++] = h;
      subsets *= counts[h] + 1;
      if (subsets > (1 << 20)) subsets = 1 << 20;
    }

  if (compiled_) {
    uint32_t wheelMask = 0;
    for (int h = 1; h < kHarfCount; ++h)
      if (counts[h]) wheelMask |= 1u << (h - 1);
    // The hits go into a bitmap of the entries, read back in map order: cheaper than sorting.
    thread_local std::vector<uint64_t> seen;
    seen.assign((entries_.size() + 63) / 64, 0);
    WalkTrie(0, 0, 0, 0, counts.data(), wheelMask, minLen, maxLen, seen.data());
    for (size_t w = 0; w < seen.size(); ++w)
      for (uint64_t b = seen[w]; b; b &= b - 1) hits.push_back(static_cast<uint32_t>(w * 64 + std::countr_zero(b)));
    return;
  } else if (subsets > static_cast<long long>(allCounts_.size()) || subsets > 4096) {
    CollectByCounts(counts.data(), minLen, maxLen, hits);  // a huge wheel: scanning counts is cheaper
  } else {
    // Each sub-multiset once, as a sorted key: after the letters chosen so far, the next
    // letter used is a later distinct letter, taken one or more times. A key no word starts
    // with ends that branch.
    struct Walk {
      const WordMap* self;
      const std::array<uint8_t, kHarfCount>* counts;
      const std::array<int, kHarfCount>* distinct;
      int nDistinct, minLen, maxLen;
      std::vector<uint32_t>* hits;
      void Visit(const std::vector<uint32_t>* node, uint64_t key, int len, int next) {
        if (node && len >= minLen) hits->insert(hits->end(), node->begin(), node->end());
        for (int e = next; e < nDistinct; ++e) {
          const int h = (*distinct)[e];
          uint64_t k = key;
          for (int c = 1; c <= (*counts)[h] && len + c <= maxLen && len + c <= kPackedLetters; ++c) {
            k = (k << 6) | static_cast<uint64_t>(h);
            const std::vector<uint32_t>* child = self->FindNode(k);
            if (!child) break;  // more copies extend the same missing key
            Visit(child, k, len + c, e + 1);
          }
        }
      }
    } walk{this, &counts, &distinct, nDistinct, minLen, maxLen, &hits};
    walk.Visit(FindNode(0), 0, 0, 0);
    if (maxLen > kPackedLetters)
      for (const auto& [index, c] : longWords_) {
        int len = c[kHarfCount];
        bool fits = len >= minLen && len <= maxLen;
        for (int h = 1; h < kHarfCount && fits; ++h) fits = c[h] <= counts[h];
        if (fits) hits.push_back(index);
      }
  }
  std::sort(hits.begin(), hits.end());
}

std::vector<std::string> WordMap::SpellByScan(const std::vector<Harf>& letters, int minWordSize) const {
  std::vector<uint32_t> hits;
  SpellIndicesByScan(letters, minWordSize, hits);
  return Words(hits);
}

void WordMap::SpellIndicesByScan(const std::vector<Harf>& letters, int minWordSize, std::vector<uint32_t>& result) const {
  result.clear();
  // The letters' names as characters; None's name ("None") equals no single character.
  std::vector<char32_t> names;
  names.reserve(letters.size());
  for (Harf h : letters) names.push_back(h == Harf::None ? U'\0' : HarfCodePoint(h));
  std::vector<char32_t> pool;
  pool.reserve(names.size());
  for (size_t i = 0; i < entries_.size(); ++i) {
    const std::u32string& chars = decoded_[i];
    if (chars.size() > letters.size() || static_cast<long long>(chars.size()) < minWordSize) continue;
    pool.assign(names.begin(), names.end());  // a fresh pool for every word
    bool spelled = true;
    for (char32_t c : chars) {
      auto it = c == U'\0' ? pool.end() : std::find(pool.begin(), pool.end(), c);
      if (it == pool.end()) {
        spelled = false;  // a character the pool lacks: this word is not spelled
        break;
      }
      pool.erase(it);
    }
    if (spelled) result.push_back(static_cast<uint32_t>(i));
  }
}

}  // namespace puzzle
