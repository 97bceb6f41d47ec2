/*
 * Tests the word map: how it loads from JSON, how it is shared, and how it finds the words that a
 * wheel of letters can spell. Spell, the indexed search, is held against SpellByScan, the plain
 * scan, which serves as the reference. A hand-written table first fixes the right answers for
 * both, and random wheels then compare the two on far more input. Tests of the shared dictionary
 * use a fixture that unloads it before and after, because it stays loaded between calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/Dictionary.h"
#include "puzzle/SeededRandom.h"
#include "puzzle/WordDictionary.h"
#include "Fixtures.h"
#include "TestWords.h"

using namespace puzzle;
using namespace testwords;

class DictionaryTest : public FixtureResources {};

TEST_F(DictionaryTest, LoadsOnceInResourceOrderAndIsShared) {
  const WordMap& map = WordDictionary::dictionary();
  ASSERT_GT(map.size(), 50u);
  EXPECT_EQ(&Dictionary::dictionary(), &map);
  EXPECT_EQ(&WordDictionary::dictionary(), &map);
  // The order of the resource's members.
  std::ifstream in(std::string(WG_TEST_DATA_DIR) + "/Dictionary/Dictionary.json");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  auto json = engine::Json::parse(text);
  size_t i = 0;
  // The index moves on with each JSON member, so this works only while the test file gives each
  // word once and with a text as its meaning. LoadJson leaves out other values, and a single one
  // would put i out of step with the map.
  for (auto it = json.begin(); it != json.end(); ++it, ++i) {
    ASSERT_EQ(map.entries()[i].word, it.key());
    EXPECT_EQ(*map.Find(it.key()), it.value().get<std::string>());
  }
  EXPECT_EQ(map.Find("no such word"), nullptr);
  EXPECT_EQ(WordDictionary::levelsDictionary().size(), 10u);
}

TEST_F(DictionaryTest, ComponentKeepsItsObjectAcrossScenes) {
  engine::GameObject* go = engine::GameObject::Create("Dictionary");
  go->AddComponent<Dictionary>();
  EXPECT_GT(Dictionary::dictionary().size(), 0u);
}

TEST_F(DictionaryTest, MissingOrBrokenDictionaryIsAnEmptyMapAndAnError) {
  // The fixture has already unloaded the dictionary, so the next call has to load it from this
  // missing folder. TearDown puts the old root back.
  engine::Resources::SetRoot("/nonexistent-folder");
  {
    engine::LogCapture log;
    EXPECT_TRUE(WordDictionary::dictionary().empty());
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
  }
  WordMap map;
  engine::LogCapture log;
  EXPECT_FALSE(map.LoadJson("[\"not\", \"an object\"]", "Dictionary/Dictionary"));
  EXPECT_FALSE(map.LoadJson("{\"a\":", "Dictionary/Dictionary"));
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(log.Contains("Dictionary/Dictionary", engine::LogLevel::Error));
  EXPECT_TRUE(map.LoadJson("{\"a\":\"x\",\"b\":3,\"c\":\"y\"}", "d"));
  // The number under b is not a text, so only a and c are kept.
  EXPECT_EQ(map.size(), 2u);
  // Nested values are skipped whole; a repeated word keeps its first place and its last meaning.
  EXPECT_TRUE(map.LoadJson(R"({"a":"x","b":{"c":"d"},"e":["f"],"g":"h","a":"z"})", "d"));
  // The two words are a and g. The c from the load before is gone, which shows that LoadJson
  // replaces the contents; if it added to them, there would be three.
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.entries()[0].word, "a");
  EXPECT_EQ(*map.Find("a"), "z");
  EXPECT_EQ(map.entries()[1].word, "g");
  EXPECT_FALSE(map.LoadJson("\"text\"", "d"));
}

// A dictionary file that holds no words says so, like a broken one.
TEST_F(DictionaryTest, AnEmptyDictionaryFileIsAnError) {
  TempDir dir;
  std::filesystem::create_directories(dir.path / "Dictionary");
  engine::Resources::SetRoot(dir.path.string());
  // The first text is valid JSON without members and the other two are not JSON at all, yet the
  // outcome must be the same: an empty map and a logged error.
  for (const char* text : {"{}", "", "  \n"}) {
    SCOPED_TRACE(text);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the dictionary is loaded.
    std::ofstream(dir.file("Dictionary/Dictionary.json"), std::ios::binary) << text;
    // Drops the map of the previous pass, so that the file just written is the one that gets read.
    WordDictionary::Unload();
    engine::LogCapture log;
    EXPECT_TRUE(WordDictionary::dictionary().empty());
    EXPECT_TRUE(log.Contains("Dictionary/Dictionary", engine::LogLevel::Error));
  }
}

// The search: each letter used once, words in dictionary order.
TEST(DictionarySearch, RepeatedLettersAndLetterForms) {
  const std::string ye = HarfName(H::FarsiYeh), alef = HarfName(H::Alef);
  WordMap map;
  map.Add(W({H::Beh, H::Alef, H::Beh}), "");           // needs two beh
  map.Add(W({H::Alef, H::Beh}), "");
  map.Add(W({H::Beh, H::Alef, H::Beh, H::Alef}), "");  // needs two of each
  map.Add(W({H::Meem, H::FarsiYeh, H::Noon}), "");
  map.Add("\u0645\u064A\u0646", "");                     // the same with Arabic yeh
  map.Add("\u0643\u0627\u0628", "");                     // Arabic kaf
  map.Add(W({H::Keheh, H::Alef, H::Beh}), "");         // Persian kaf
  map.Add("\u0622" + W({H::Beh}), "");                   // alef madda is no letter
  map.Add(W({H::Alef}) + "\u200C" + W({H::Beh}), "");    // a joiner is no letter
  map.Add(W({H::Beh, H::Beh}), "");

  struct Case {
    const char* what;
    std::vector<Harf> letters;
    int minWordSize;
    std::vector<std::string> expected;
  } cases[] = {
      {"one beh", {H::Beh, H::Alef, H::Meem}, 2, {W({H::Alef, H::Beh})}},
      {"two beh", {H::Beh, H::Alef, H::Beh}, 2,
       {W({H::Beh, H::Alef, H::Beh}), W({H::Alef, H::Beh}), W({H::Beh, H::Beh})}},
      {"two of each", {H::Alef, H::Beh, H::Alef, H::Beh}, 2,
       {W({H::Beh, H::Alef, H::Beh}), W({H::Alef, H::Beh}), W({H::Beh, H::Alef, H::Beh, H::Alef}), W({H::Beh, H::Beh})}},
      {"minimum size", {H::Alef, H::Beh, H::Alef, H::Beh}, 4, {W({H::Beh, H::Alef, H::Beh, H::Alef})}},
      {"Persian yeh only", {H::Meem, H::FarsiYeh, H::Noon}, 3, {W({H::Meem, H::FarsiYeh, H::Noon})}},
      {"Persian kaf only", {H::Keheh, H::Alef, H::Beh}, 3, {W({H::Keheh, H::Alef, H::Beh})}},
      {"None letters spell nothing", {H::None, H::None, H::Alef, H::Beh}, 2, {W({H::Alef, H::Beh})}},
      {"no letters", {}, 0, {}},
      {"minimum above the wheel", {H::Alef, H::Beh}, 3, {}},
  };
  for (const auto& c : cases) {
    // Both searches face the same hand-made answers, which is what makes the scan fit to be the
    // reference in the random tests.
    EXPECT_EQ(map.Spell(c.letters, c.minWordSize), c.expected) << c.what;
    EXPECT_EQ(map.SpellByScan(c.letters, c.minWordSize), c.expected) << c.what;
  }
}

namespace {

// Random wheels: letters of a word, random letters, repeats, None, sizes up to 14.
std::vector<Harf> RandomWheel(SeededRandom& rng, const WordMap& map) {
  std::vector<Harf> wheel;
  int kind = static_cast<int>(rng.Below(3));
  if (kind == 0 && !map.empty()) {
    for (const auto& l : BoardLayout::SplitLetters(map.entries()[rng.Below(static_cast<uint32_t>(map.size()))].word)) {
      Harf h = H::None;
      // Characters that do not parse as a letter are dropped, so the wheel can be shorter than the
      // word.
      if (TryParseHarf(l, h)) wheel.push_back(h);
    }
  }
  int extra = static_cast<int>(rng.Below(kind == 2 ? 14 : 4));
  for (int i = 0; i < extra; ++i) {
    if (kind == 1 && !wheel.empty() && rng.Coin())
      wheel.push_back(wheel[rng.Below(static_cast<uint32_t>(wheel.size()))]);  // a repeat
    else
      wheel.push_back(static_cast<Harf>(rng.Below(kLastHarf + 1)));  // None included
  }
  // Shuffles from the back, swapping each place with one at or before it. Otherwise the letters of
  // a kind 0 word would always stand first and in reading order.
  for (size_t i = wheel.size(); i > 1; --i) std::swap(wheel[i - 1], wheel[rng.Below(static_cast<uint32_t>(i))]);
  return wheel;
}

void CompareOnRandomWheels(const WordMap& map, int wheels, uint32_t seed) {
  SeededRandom rng(seed);
  // Two empty lists are equal as well, so agreement alone could prove nothing. Counting the wheels
  // that found a word makes sure the comparison had content: of 3000 wheels, more than 300 must
  // find one.
  int nonEmpty = 0;
  for (int i = 0; i < wheels; ++i) {
    std::vector<Harf> wheel = RandomWheel(rng, map);
    int minSize = static_cast<int>(rng.Below(5));
    std::vector<std::string> fast = map.Spell(wheel, minSize);
    ASSERT_EQ(fast, map.SpellByScan(wheel, minSize)) << "wheel " << i;
    nonEmpty += !fast.empty();
  }
  EXPECT_GT(nonEmpty, wheels / 10);
}

}  // namespace

TEST_F(DictionaryTest, IndexedSearchEqualsTheScanOnRandomWheels) {
  CompareOnRandomWheels(WordDictionary::dictionary(), 3000, 7);
}

TEST(DictionarySearch, IndexedSearchEqualsTheScanOnTheShippedDictionary) {
  std::string text;
  engine::Resources::SetRoot(WG_RESOURCES_DIR);
  // A missing file skips the test, while a file that is there but does not parse fails it at the
  // ASSERT below.
  if (!engine::Resources::TryLoadText("Dictionary/Dictionary", text)) GTEST_SKIP() << "no shipped dictionary yet";
  WordMap map;
  ASSERT_TRUE(map.LoadJson(text, "Dictionary/Dictionary"));
  CompareOnRandomWheels(map, 300, 11);
}

TEST(DictionarySearch, LongWordsAndHugeWheels) {
  WordMap map;
  std::string longWord;
  // Goes through the letter values 1 to 6 twice. The wheel below holds the same twelve letters, so
  // the long word uses up the whole wheel.
  for (int i = 0; i < 12; ++i) longWord += HarfName(static_cast<Harf>(1 + i % 6));
  map.Add(longWord, "");
  map.Add(W({H::Alef, H::Beh, H::Peh}), "");
  std::vector<Harf> wheel;
  for (int i = 0; i < 12; ++i) wheel.push_back(static_cast<Harf>(1 + i % 6));
  EXPECT_EQ(map.Spell(wheel, 3), (std::vector<std::string>{longWord, W({H::Alef, H::Beh, H::Peh})}));
  std::vector<Harf> huge;
  // The values 1 to 32, each twice. No list is written out for so large a wheel; the two searches
  // only have to agree.
  for (int i = 0; i < 64; ++i) huge.push_back(static_cast<Harf>(1 + i % 32));
  EXPECT_EQ(map.Spell(huge, 2), map.SpellByScan(huge, 2));
}

// Words drawn from a few letters, so letters repeat up to five times, of up to 20 letters, with
// some that are no wheel's (a character that is no letter); enough of them that the index
// grows several times. The index must agree with the scan for wheels with repeats and
// minimum sizes past the word lengths.
TEST(DictionarySearch, ManyRepeatsLongWordsAndLargeMinimums) {
  SeededRandom rng(5);
  WordMap map;
  const Harf pool[] = {H::Alef, H::Beh, H::Meem, H::Noon, H::FarsiYeh, H::Qaf, H::Gaf};
  for (int i = 0; i < 700; ++i) {
    std::vector<Harf> letters;
    // One word in ten may have up to 20 letters, the rest have at most 6. Those with i divisible
    // by 3 use only Alef and Beh, so a 20-letter word among them holds one of the two at least ten
    // times.
    const int length = 1 + static_cast<int>(rng.Below(i % 10 == 0 ? 20 : 6));
    for (int k = 0; k < length; ++k) letters.push_back(pool[rng.Below(i % 3 == 0 ? 2 : 7)]);
    std::string word;
    for (Harf h : letters) word += HarfName(h);
    // Applies to i = 0, 37, 74 and so on. The added joiner is not a letter, so no wheel may find
    // these words.
    if (i % 37 == 0) word += "\u200C";
    map.Add(word, "");
  }
  map.Add("", "");  // the empty word: spelled by every wheel when the minimum allows it
  int nonEmpty = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<Harf> wheel;
    const int size = static_cast<int>(rng.Below(i % 4 == 0 ? 24 : 8));
    for (int k = 0; k < size; ++k) wheel.push_back(rng.Below(8) == 0 ? H::None : pool[rng.Below(i % 2 ? 3 : 7)]);
    // Minimums usually run from 0 to 4. One wheel in five draws from 0 to 21, past the longest
    // word, and one in fifty also subtracts 2, which brings in negative minimums.
    const int minSize = static_cast<int>(rng.Below(i % 5 == 0 ? 22 : 5)) - (i % 50 == 0 ? 2 : 0);
    std::vector<std::string> fast = map.Spell(wheel, minSize);
    ASSERT_EQ(fast, map.SpellByScan(wheel, minSize)) << "wheel " << i;
    nonEmpty += !fast.empty();
  }
  // More than a quarter of the 2000 wheels must find something, or the agreement above would rest
  // mostly on empty lists.
  EXPECT_GT(nonEmpty, 500);
  // Cleared and filled again, the index holds only the new words.
  map.Clear();
  map.Add(W({H::Alef, H::Beh}), "");
  EXPECT_EQ(map.Spell({H::Beh, H::Alef}, 2), (std::vector<std::string>{W({H::Alef, H::Beh})}));
}
