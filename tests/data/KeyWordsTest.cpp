// The generator's key words: enough of each wheel size, each spelling plenty of words.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "DataFiles.h"

namespace data_tests {
namespace {

struct Preset {
  const char* name;
  int letters;
  int minWordSize;
  int fewestValidWords;
};

// The presets that draw key words: campaign and daily easy, medium, hard, and online.
constexpr Preset kPresets[] = {
    {"easy", 4, 2, 10}, {"medium", 5, 2, 15}, {"hard", 6, 3, 20}, {"online", 4, 2, 12}};

// How many times a preset's fewest valid words a key word must spell, so that the
// first draw always passes and the layout has spare words. Four letters make only
// 60 arrangements of two to four letters, and the richest sets of real Persian
// words reach about 25, so they get a quarter more; six letters one and a half times,
// which leaves a wheel of its own for each of the campaign's six-letter levels.
double Margin(int letters) { return letters == 4 ? 1.25 : letters == 6 ? 1.5 : 2.0; }

class KeyWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto json = LoadResource("KeyWords");
    ASSERT_TRUE(json.contains("Items") && json["Items"].is_array());
    for (const auto& item : json["Items"]) {
      ASSERT_TRUE(item.is_string());
      keyWords_.push_back(item.get<std::string>());
    }
    const auto dictionary = LoadResource("Dictionary/Dictionary");
    for (const auto& [word, meaning] : dictionary.items()) {
      dictionary_.push_back(CodePoints(word));
      known_.insert(word);
    }
  }
  std::vector<std::string> keyWords_;
  std::vector<std::u32string> dictionary_;
  std::set<std::string> known_;
};

TEST_F(KeyWordsTest, EveryKeyWordIsAWheelOfLetters) {
  for (const auto& word : keyWords_) EXPECT_TRUE(OnlyWheelLetters(CodePoints(word))) << word;
  for (const auto& word : keyWords_) EXPECT_FALSE(BannedWords().count(word)) << word;
}

TEST_F(KeyWordsTest, EveryKeyWordIsADictionaryWordOnce) {
  // The key word's own letters then always make at least the word itself.
  std::set<std::string> seen;
  for (const auto& word : keyWords_) {
    EXPECT_TRUE(known_.count(word)) << word;
    EXPECT_TRUE(seen.insert(word).second) << "repeated key word " << word;
  }
}

TEST_F(KeyWordsTest, HoldsAtLeastAHundredOfEachPresetLength) {
  std::map<size_t, int> byLength;
  for (const auto& word : keyWords_) ++byLength[CodePoints(word).size()];
  for (const auto& preset : kPresets) EXPECT_GE(byLength[preset.letters], 100) << preset.name;
}

TEST_F(KeyWordsTest, EveryKeyWordSpellsWellOverWhatItsPresetsNeed) {
  for (const auto& word : keyWords_) {
    const auto key = CodePoints(word);
    for (const auto& preset : kPresets) {
      if (static_cast<int>(key.size()) != preset.letters) continue;
      const int spelled = CountSpelled(key, dictionary_, preset.minWordSize);
      EXPECT_GE(spelled, Margin(preset.letters) * preset.fewestValidWords) << word << " for " << preset.name;
    }
  }
}

TEST(SpellCountTest, UsesEachLetterOnceAndHonoursTheLengthBounds) {
  const std::vector<std::u32string> words = {U"ab", U"ba", U"aa", U"abc", U"a", U"abcd"};
  EXPECT_EQ(CountSpelled(U"abc", words, 2), 3);   // ab, ba, abc; aa needs two a's
  EXPECT_EQ(CountSpelled(U"aabc", words, 2), 4);  // now aa too; abcd lacks its d
  EXPECT_EQ(CountSpelled(U"abc", words, 3), 1);   // only abc is long enough
  EXPECT_EQ(CountSpelled(U"abc", words, 1), 4);   // a counts as well
}

}  // namespace
}  // namespace data_tests
