#include "puzzle/WordMap.h"

#include <algorithm>
#include <bit>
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
  return true;
}

void WordMap::Clear() {
  entries_.clear();
  decoded_.clear();
  position_.clear();
  rows_.clear();
  stride_ = 0;
  rowUsed_.clear();
  heavy_.clear();
  heavyCounts_.clear();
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
}

void WordMap::GrowRows(size_t words64) {
  if (words64 <= stride_) return;
  const size_t stride = std::max<size_t>({16, words64, stride_ * 2});  // doubling: adding stays linear
  std::vector<uint64_t> rows(static_cast<size_t>(kRowCount) * stride, 0);
  for (size_t r = 0; r < static_cast<size_t>(kRowCount) && stride_; ++r)
    std::copy_n(rows_.begin() + static_cast<std::ptrdiff_t>(r * stride_), stride_,
                rows.begin() + static_cast<std::ptrdiff_t>(r * stride));
  rows_ = std::move(rows);
  stride_ = stride;
  rowUsed_.resize(kRowCount, false);
  heavy_.resize(stride, 0);
}

void WordMap::IndexEntry(uint32_t index) {
  GrowRows(index / 64 + 1);
  const size_t word = index / 64;
  const uint64_t bit = uint64_t{1} << (index % 64);
  auto mark = [&](int row) {
    Row(row)[word] |= bit;
    rowUsed_[static_cast<size_t>(row)] = true;
  };
  std::vector<uint8_t> counts;
  int length = 0;
  if (!WordLetters(entries_[index].word, counts, length)) {
    for (int choice = 0; choice < kGroupRows; ++choice) mark(kGroupRow0 + choice);  // no wheel spells it
    return;
  }
  uint32_t once = 0;
  bool heavy = false;
  for (int h = 1; h < kHarfCount; ++h) {
    if (counts[h] >= 1) once |= 1u << (h - 1);
    if (counts[h] >= 2) mark(kLetterRow0 + 2 * h);
    if (counts[h] >= 3) mark(kLetterRow0 + 2 * h + 1);
    heavy = heavy || counts[h] >= 4;
  }
  for (int g = 0; g < kGroups; ++g) {
    const uint32_t mine = (once >> (4 * g)) & 15;
    for (int choice = 1; choice < kGroupRows; ++choice)
      if (choice & mine) mark(kGroupRow0 + g * kGroupRows + choice);
  }
  for (int shorter = length + 1; shorter < kShortRows; ++shorter) mark(kShortRow0 + shorter);
  if (heavy) {
    heavy_[word] |= bit;
    heavyCounts_[index] = std::move(counts);
  }
}

const std::string* WordMap::Find(std::string_view word) const {
  auto it = position_.find(std::string(word));
  return it == position_.end() ? nullptr : &entries_[it->second].meaning;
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

namespace {

// The words none of the rows rules out: the complement of the rows ORed, one 64-bit word at a
// time (the compiler vectorises it; with AVX2 where the processor has it). The first eight
// rows are always there (one per letter group).
// The sanitizers' runtimes are not up yet when the loader resolves an ifunc, so sanitizer
// builds keep the one default version.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
#define WG_NO_TARGET_CLONES 1
#endif
#endif
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define WG_NO_TARGET_CLONES 1
#endif
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__)) && !defined(WG_NO_TARGET_CLONES)
__attribute__((target_clones("avx2", "default")))
#endif
void UnruledOut(const uint64_t* const* rows, int count, uint64_t* out, size_t n) {
  const uint64_t *r0 = rows[0], *r1 = rows[1], *r2 = rows[2], *r3 = rows[3];
  const uint64_t *r4 = rows[4], *r5 = rows[5], *r6 = rows[6], *r7 = rows[7];
  for (size_t w = 0; w < n; ++w) out[w] = r0[w] | r1[w] | r2[w] | r3[w] | r4[w] | r5[w] | r6[w] | r7[w];
  for (int r = 8; r < count; ++r) {
    const uint64_t* row = rows[r];
    for (size_t w = 0; w < n; ++w) out[w] |= row[w];
  }
  for (size_t w = 0; w < n; ++w) out[w] = ~out[w];
}

}  // namespace

void WordMap::SpellIndices(const std::vector<Harf>& letters, int minWordSize, std::vector<uint32_t>& hits) const {
  hits.clear();
  const int maxLen = static_cast<int>(letters.size());
  const int minLen = std::max(minWordSize, 0);
  if (minLen > maxLen || entries_.empty()) return;

  std::array<uint8_t, kHarfCount> counts{};
  uint32_t once = 0;
  for (Harf h : letters) {
    const int i = static_cast<int>(h);
    if (i <= 0 || i >= kHarfCount || counts[i] == 255) continue;  // None spells nothing
    ++counts[i];
    once |= 1u << (i - 1);
  }
  // Ruled out: a letter the wheel lacks (per group, the row of the group's letters it lacks),
  // a letter more often than the wheel has it, fewer letters than the minimum. A word within
  // the wheel's counts is no longer than the wheel.
  const uint64_t* rows[kGroups + kHarfCount + 1];
  int count = 0;
  for (int g = 0; g < kGroups; ++g) rows[count++] = Row(kGroupRow0 + g * kGroupRows + static_cast<int>((~once >> (4 * g)) & 15));
  bool heavyDue = false;
  for (int h = 1; h < kHarfCount; ++h) {
    if (!counts[h]) continue;
    if (counts[h] <= 2) {
      const int row = kLetterRow0 + 2 * h + (counts[h] - 1);
      if (rowUsed_[static_cast<size_t>(row)]) rows[count++] = Row(row);
    }
    heavyDue = heavyDue || counts[h] >= 3;  // four or more of it: the full counts tell
  }
  const bool shortRow = minLen < kShortRows;
  if (shortRow && rowUsed_[static_cast<size_t>(kShortRow0 + minLen)]) rows[count++] = Row(kShortRow0 + minLen);

  const size_t words64 = (entries_.size() + 63) / 64;
  thread_local std::vector<uint64_t> open;
  open.resize(words64);
  UnruledOut(rows, count, open.data(), words64);
  if (entries_.size() % 64) open[words64 - 1] &= (uint64_t{1} << (entries_.size() % 64)) - 1;

  for (size_t w = 0; w < words64; ++w) {
    uint64_t good = open[w];
    if (!good) continue;
    // Four or more of a letter the wheel has at least three of: compare every count.
    for (uint64_t heavy = heavyDue ? good & heavy_[w] : 0; heavy; heavy &= heavy - 1) {
      const int b = std::countr_zero(heavy);
      const std::vector<uint8_t>& c = heavyCounts_.at(static_cast<uint32_t>(w * 64 + static_cast<size_t>(b)));
      bool fits = true;
      for (int h = 1; h < kHarfCount && fits; ++h) fits = c[h] <= counts[h];
      if (!fits) good &= ~(uint64_t{1} << b);
    }
    for (; good; good &= good - 1) {
      const size_t j = w * 64 + static_cast<size_t>(std::countr_zero(good));
      if (shortRow || static_cast<int>(decoded_[j].size()) >= minLen) hits.push_back(static_cast<uint32_t>(j));
    }
  }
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
