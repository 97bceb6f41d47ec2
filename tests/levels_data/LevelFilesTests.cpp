// Every shipped campaign level reads back through the game's own reader and validator,
// its board words are dictionary words and its wheel letters spell every valid word.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/text/Utf8.h"
#include "puzzle/Harf.h"
#include "puzzle/Level.h"
#include "puzzle/WordDictionary.h"

namespace {

// Takes the largest entry, so the order of the seasons does not matter. Returns 0 when the file
// does not parse or lacks the key.
int LastCampaignLevel() {
  auto seasons = engine::ParseJson(engine::Resources::LoadText("Campaign/Seasons"), "Seasons");
  if (!seasons || !seasons->contains("lastLevelInSeason")) return 0;
  int last = 0;
  for (auto& v : (*seasons)["lastLevelInSeason"]) last = std::max(last, v.get<int>());
  return last;
}

// True when the letters of `word` are a sub-multiset of the wheel.
bool Spells(const std::vector<puzzle::Harf>& wheel, const std::string& word) {
  // Counts the wheel's letters by name; this relies on HarfName giving the same UTF-8 text as the
  // letter in a word.
  std::map<std::string, int> have;
  for (puzzle::Harf h : wheel) have[puzzle::HarfName(h)]++;
  for (char32_t c : engine::text::ToU32(word)) {
    std::string letter = engine::text::ToUtf8(std::u32string(1, c));
    // A letter not on the wheel starts at 0 and drops to -1. A letter used twice in the word needs
    // two on the wheel.
    if (--have[letter] < 0) return false;
  }
  return true;
}

class LevelFiles : public ::testing::Test {
 protected:
  // The root has to be set before anything is loaded, the dictionary included.
  void SetUp() override { engine::Resources::SetRoot(WG_RESOURCES_DIR); }
};

TEST_F(LevelFiles, EveryCampaignLevelReadsBackAndIsPlayable) {
  int last = LastCampaignLevel();
  // Keeps the loop below from passing on a missing or shortened season list.
  ASSERT_GE(last, 300);
  const puzzle::WordMap& dict = puzzle::WordDictionary::dictionary();
  ASSERT_GT(dict.size(), 0u);
  for (int n = 1; n <= last; ++n) {
    std::string name = "LevelData/" + std::to_string(n);
    std::string text;
    ASSERT_TRUE(engine::Resources::TryLoadText(name, text)) << name << " is missing";
    auto level = puzzle::Level::Parse(text, name);
    // A level that cannot be read ends the test, since the checks below dereference it; a bad word
    // is only noted, so one run lists them all.
    ASSERT_TRUE(level) << name << " does not read back";
    EXPECT_EQ(level->levelNumber, n) << name;
    ASSERT_FALSE(level->boardWords.empty()) << name;
    for (auto& bw : level->boardWords) {
      EXPECT_TRUE(dict.Contains(bw->word)) << name << ": board word " << bw->word << " is not in the dictionary";
      EXPECT_TRUE(Spells(level->Horoof, bw->word)) << name << ": the wheel does not spell " << bw->word;
    }
    // Hidden words are checked against the wheel only, not against the dictionary.
    for (auto& w : level->hidenWords) EXPECT_TRUE(Spells(level->Horoof, w)) << name << ": hidden " << w;
  }
}

// Looks for the two words anywhere among the board words, so their order and further words do not
// matter.
TEST_F(LevelFiles, LevelOneIsTheTutorialPair) {
  auto level = puzzle::Level::Parse(engine::Resources::LoadText("LevelData/1"), "LevelData/1");
  ASSERT_TRUE(level);
  std::vector<std::string> words;
  for (auto& bw : level->boardWords) words.push_back(bw->word);
  EXPECT_NE(std::find(words.begin(), words.end(), "ترش"), words.end());
  EXPECT_NE(std::find(words.begin(), words.end(), "شر"), words.end());
}

// A wheel of its own on every level: no two campaign levels share their letters (in any order).
TEST_F(LevelFiles, NoTwoLevelsShareAWheel) {
  const int last = LastCampaignLevel();
  std::map<std::vector<puzzle::Harf>, int> firstWith;
  for (int n = 1; n <= last; ++n) {
    const std::string name = "LevelData/" + std::to_string(n);
    auto level = puzzle::Level::Parse(engine::Resources::LoadText(name), name);
    ASSERT_TRUE(level) << name;
    std::vector<puzzle::Harf> wheel = level->Horoof;
    // Sorting makes the same letters in another order the same key, while repeated letters still
    // count.
    std::sort(wheel.begin(), wheel.end());
    // emplace leaves an existing entry alone, so on a clash `at` names the first level with that
    // wheel: if 3 and 7 match, the message for 7 points to 3.
    auto [at, fresh] = firstWith.emplace(wheel, n);
    EXPECT_TRUE(fresh) << "level " << n << " has the wheel of level " << at->second;
  }
}

}  // namespace
