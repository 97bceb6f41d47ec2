// The shipped dictionaries: real Persian words, wheel letters only, sized for the presets.
#include <gtest/gtest.h>

#include <hunspell/hunspell.h>

#include <algorithm>
#include <map>
#include <iostream>
#include <memory>
#include <set>

#include "DataFiles.h"

namespace data_tests {
namespace {

// Lets unique_ptr free the C handle, also when a fatal assertion leaves the test early.
struct HunspellCloser {
  void operator()(Hunhandle* h) const { Hunspell_destroy(h); }
};

class DictionaryTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { dictionary_ = LoadResource(GetParam()); }
  nlohmann::ordered_json dictionary_;
};

TEST_P(DictionaryTest, IsAnObjectOfOneLineMeanings) {
  ASSERT_TRUE(dictionary_.is_object());
  for (const auto& [word, meaning] : dictionary_.items()) {
    ASSERT_TRUE(meaning.is_string()) << word;
    const std::string text = meaning.get<std::string>();
    EXPECT_FALSE(text.empty()) << word;
    EXPECT_EQ(text.find('\n'), std::string::npos) << word;
    EXPECT_EQ(text.find('\r'), std::string::npos) << word;
    // Short enough for the meaning panel, and in Persian.
    EXPECT_LE(CodePoints(text).size(), 60u) << word;
    // One byte of 0x80 or more is enough; the cast matters where char is signed.
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        << word;
  }
}

TEST_P(DictionaryTest, NoWordIsListedTwice) {
  std::set<std::string> seen;
  // The names are read again from the text because the parsed object has already merged repeats.
  for (const auto& word : TopLevelMemberNames(GetParam())) EXPECT_TRUE(seen.insert(word).second) << "repeated: " << word;
  EXPECT_EQ(seen.size(), dictionary_.size());
}

TEST_P(DictionaryTest, WordsUseWheelLettersAndFitTheWheel) {
  for (const auto& [word, meaning] : dictionary_.items()) {
    // Sizes are counted in code points: these letters take two bytes each in UTF-8, so a word of
    // seven letters is fourteen bytes long.
    const auto letters = CodePoints(word);
    EXPECT_TRUE(OnlyWheelLetters(letters)) << "not wheel letters: " << word;
    EXPECT_GE(letters.size(), 2u) << word;
    EXPECT_LE(letters.size(), 7u) << word;
  }
}

TEST_P(DictionaryTest, HoldsNoBannedWord) {
  for (const auto& banned : BannedWords()) EXPECT_FALSE(dictionary_.contains(banned)) << banned;
}

TEST_P(DictionaryTest, EveryWordIsKnownToTheSpellingDictionaryOrAllowed) {
  std::unique_ptr<Hunhandle, HunspellCloser> speller(
      Hunspell_create(WG_HUNSPELL_FA ".aff", WG_HUNSPELL_FA ".dic"));
  ASSERT_NE(speller, nullptr);
  // A missing dictionary file gives a speller that knows nothing.
  ASSERT_NE(Hunspell_spell(speller.get(), "خانه"), 0) << "Persian spelling dictionary not installed";
  const auto allowed = AllowList();
  int unknown = 0;
  for (const auto& [word, meaning] : dictionary_.items()) {
    // The allow list is consulted only for words the speller rejects, so an entry the speller
    // knows has no effect.
    if (Hunspell_spell(speller.get(), word.c_str()) == 0 && !allowed.count(word)) {
      ADD_FAILURE() << "unknown word: " << word;
      ++unknown;
    }
  }
  // Each unknown word has already failed above; this adds their total to the log.
  EXPECT_EQ(unknown, 0);
}

TEST_P(DictionaryTest, IsLargeAndRichInShortWords) {
  std::map<size_t, int> byLength;
  // The map is ordered, so the report runs from short to long, as in "2:150 3:900 "; a length that
  // does not occur reads as 0 below and fails its minimum.
  for (const auto& [word, meaning] : dictionary_.items()) ++byLength[CodePoints(word).size()];
  std::string report;
  for (const auto& [length, count] : byLength) report += std::to_string(length) + ":" + std::to_string(count) + " ";
  RecordProperty("words_by_length", report);
  std::cout << GetParam() << " words by length: " << report << "\n";
  EXPECT_GE(dictionary_.size(), 5000u);
  EXPECT_GE(byLength[2], 100);
  EXPECT_GE(byLength[3], 800);
}

TEST_P(DictionaryTest, HoldsTheFirstLevelWords) {
  // The first level teaches these two words.
  EXPECT_TRUE(dictionary_.contains("ترش"));
  EXPECT_TRUE(dictionary_.contains("شر"));
}

// gtest allows only letters, digits and underscores in these names, so the paths with their slash
// cannot serve. Index 0 stands for the first path, so the names depend on the order of the values.
INSTANTIATE_TEST_SUITE_P(Shipped, DictionaryTest,
                         ::testing::Values("Dictionary/Dictionary", "Dictionary/LevelsDictionary"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Game" : "Levels"); });

TEST(MemberNamesTest, KeepsTheRepeatsThatParsingDrops) {
  const std::string text = R"({"ab": "x", "cd": {"ab": "inner"}, "ab": "y"})";
  // The text has three outer members, two of them named ab: the parsed object keeps 2, while the
  // callback sees all three and leaves out the inner ab.
  EXPECT_EQ(nlohmann::json::parse(text).size(), 2u);
  EXPECT_EQ(TopLevelMemberNamesOfText(text), (std::vector<std::string>{"ab", "cd", "ab"}));
}

TEST(LevelsDictionaryTest, HoldsEveryWordOfTheGameDictionary) {
  const auto game = LoadResource("Dictionary/Dictionary");
  const auto levels = LoadResource("Dictionary/LevelsDictionary");
  // The check runs one way: the levels dictionary may hold further words.
  for (const auto& [word, meaning] : game.items()) EXPECT_TRUE(levels.contains(word)) << word;
}

}  // namespace
}  // namespace data_tests
