#include "puzzle/WordMap.h"

#include <algorithm>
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

bool WordMap::LoadJson(std::string_view text, std::string_view source) {
  Clear();
  std::optional<engine::Json> parsed = engine::ParseJson(text, source);
  if (!parsed || !parsed->is_object()) {
    engine::Log::Error(std::string(source) + ": the dictionary is not a JSON object of words");
    return false;
  }
  int skipped = 0;
  entries_.reserve(parsed->size());
  for (auto it = parsed->begin(); it != parsed->end(); ++it) {
    if (!it.value().is_string()) {
      ++skipped;
      continue;
    }
    Add(it.key(), it.value().get<std::string>());
  }
  if (skipped)
    engine::Log::Warning(std::string(source) + ": " + std::to_string(skipped) + " entries without a text meaning skipped");
  return true;
}

void WordMap::Clear() {
  entries_.clear();
  position_.clear();
  bySignature_.clear();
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
  IndexEntry(index);
}

void WordMap::IndexEntry(uint32_t index) {
  std::vector<uint8_t> counts;
  int length = 0;
  if (!WordLetters(entries_[index].word, counts, length)) return;  // no wheel spells it
  bool packed = length <= kPackedLetters;
  if (packed) {
    uint64_t key = 0;
    for (int h = 1; h < kHarfCount; ++h)
      for (int k = 0; k < counts[h]; ++k) key = (key << 6) | static_cast<uint64_t>(h);
    bySignature_[key].push_back(index);
  }
  counts.push_back(static_cast<uint8_t>(std::min(length, 255)));  // the length, after the counts
  if (!packed) longWords_.emplace_back(index, counts);
  allCounts_.emplace_back(index, std::move(counts));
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
  const int maxLen = static_cast<int>(letters.size());
  const int minLen = std::max(minWordSize, 0);
  std::vector<std::string> result;
  if (minLen > maxLen) return result;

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

  std::vector<uint32_t> hits;
  if (subsets > static_cast<long long>(allCounts_.size()) || subsets > 4096) {
    CollectByCounts(counts.data(), minLen, maxLen, hits);  // a huge wheel: scanning counts is cheaper
  } else {
    // Depth-first over the distinct letters, taking 0..count copies of each.
    struct Walk {
      const WordMap* self;
      const std::array<uint8_t, kHarfCount>* counts;
      const std::array<int, kHarfCount>* distinct;
      int nDistinct, minLen, maxLen;
      std::vector<uint32_t>* hits;
      void Go(int d, uint64_t key, int len) {
        if (d == nDistinct) {
          if (len >= minLen && len <= kPackedLetters) {
            auto it = self->bySignature_.find(key);
            if (it != self->bySignature_.end()) hits->insert(hits->end(), it->second.begin(), it->second.end());
          }
          return;
        }
        int h = (*distinct)[d];
        Go(d + 1, key, len);
        for (int k = 1; k <= (*counts)[h] && len + k <= maxLen; ++k) {
          key = (key << 6) | static_cast<uint64_t>(h);
          Go(d + 1, key, len + k);
        }
      }
    } walk{this, &counts, &distinct, nDistinct, minLen, maxLen, &hits};
    walk.Go(0, 0, 0);
    if (maxLen > kPackedLetters)
      for (const auto& [index, c] : longWords_) {
        int len = c[kHarfCount];
        bool fits = len >= minLen && len <= maxLen;
        for (int h = 1; h < kHarfCount && fits; ++h) fits = c[h] <= counts[h];
        if (fits) hits.push_back(index);
      }
  }
  std::sort(hits.begin(), hits.end());
  result.reserve(hits.size());
  for (uint32_t i : hits) result.push_back(entries_[i].word);
  return result;
}

std::vector<std::string> WordMap::SpellByScan(const std::vector<Harf>& letters, int minWordSize) const {
  // The letters' names as characters; None's name ("None") equals no single character.
  std::vector<char32_t> names;
  names.reserve(letters.size());
  for (Harf h : letters) names.push_back(h == Harf::None ? U'\0' : HarfCodePoint(h));
  std::vector<std::string> result;
  std::vector<char32_t> pool;
  std::u32string chars;
  for (const Entry& e : entries_) {
    chars = engine::text::ToU32(e.word);
    if (chars.size() > letters.size() || static_cast<long long>(chars.size()) < minWordSize) continue;
    pool = names;  // a fresh pool for every word
    size_t count = 0;
    for (char32_t c : chars) {
      auto it = c == U'\0' ? pool.end() : std::find(pool.begin(), pool.end(), c);
      if (it == pool.end()) continue;  // a character without a match is passed over
      pool.erase(it);
      ++count;
    }
    if (count == chars.size()) result.push_back(e.word);
  }
  return result;
}

}  // namespace puzzle
