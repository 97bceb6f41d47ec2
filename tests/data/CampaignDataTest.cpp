// The campaign tables: seasons and story books, level objectives, tutorial texts.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "DataFiles.h"

namespace data_tests {
namespace {

constexpr int kCollectGem = 1;
constexpr int kTime = 3;

// UTF-8 writes every code point past 0x7F with bytes of 0x80 and up, so one such byte settles it.
// The bytes are read as unsigned because a signed char would make them negative and the comparison
// could never hold.
bool HasNonAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return true;
  return false;
}

// Loads the season table afresh for each test. Season s covers the levels from lastLevels_[s - 1]
// + 1 to lastLevels_[s], and the first one starts at level 1; the ranges below are worked out from
// that.
class SeasonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seasons_ = LoadResource("Campaign/Seasons");
    // A fatal failure here makes gtest skip the test body, so the tests can rely on both arrays
    // being there.
    ASSERT_TRUE(seasons_["lastLevelInSeason"].is_array());
    ASSERT_TRUE(seasons_["seasonsData"].is_array());
    for (const auto& last : seasons_["lastLevelInSeason"]) lastLevels_.push_back(last.get<int>());
  }
  nlohmann::ordered_json seasons_;
  std::vector<int> lastLevels_;
};

TEST_F(SeasonsTest, AtLeastSixSeasonsOverThreeHundredLevelsInAscendingOrder) {
  ASSERT_GE(lastLevels_.size(), 6u);
  EXPECT_GE(lastLevels_.back(), 300);
  int previous = 0;
  for (int last : lastLevels_) {
    // With a previous end of 20, a season ending at 21 holds one level and fails, as 21 > 21 is
    // false; 22 is the least that passes. Starting from 0, the first season must end at 2 or
    // later.
    EXPECT_GT(last, previous + 1) << "a season needs at least two levels";
    previous = last;
  }
  // The story and coin tests use one index for both arrays, so the counts must agree.
  EXPECT_EQ(seasons_["seasonsData"].size(), lastLevels_.size());
}

TEST_F(SeasonsTest, SeasonNamesAreUniqueAndCannotMeetAStoredKey) {
  std::set<std::string> names;
  for (const auto& season : seasons_["seasonsData"]) {
    const std::string name = season["SeasonName"].get<std::string>();
    EXPECT_FALSE(name.empty());
    // The name is also a store key; the game's own keys are all ASCII.
    EXPECT_TRUE(HasNonAscii(name)) << name;
    EXPECT_TRUE(names.insert(name).second) << "repeated season name " << name;
  }
}

TEST_F(SeasonsTest, StoryPartsOpenInsideTheirSeasonAndHavePages) {
  for (size_t s = 0; s < lastLevels_.size(); ++s) {
    const auto& season = seasons_["seasonsData"][s];
    const int first = s == 0 ? 1 : lastLevels_[s - 1] + 1;
    const auto& storyLevels = season["levelWithStory"];
    const auto& parts = season["StoryParts"];
    ASSERT_EQ(storyLevels.size(), parts.size()) << "season " << s;
    ASSERT_GE(parts.size(), 2u) << "the book choice reads the second part of season " << s;
    int previous = -1;
    for (const auto& entry : storyLevels) {
      const int level = entry.get<int>();
      EXPECT_GT(level, previous) << "season " << s;
      // Both bounds sit one below the season's own levels: a season of levels 21 to 45 takes
      // entries from 20 to 44, and the first season takes 0.
      EXPECT_GE(level, first - 1) << "season " << s;
      EXPECT_LT(level, lastLevels_[s]) << "season " << s;
      previous = level;
    }
    for (const auto& part : parts) {
      ASSERT_TRUE(part["storyPages"].is_array());
      EXPECT_FALSE(part["storyPages"].empty()) << "season " << s;
      for (const auto& page : part["storyPages"]) EXPECT_FALSE(page.get<std::string>().empty());
    }
  }
}

TEST_F(SeasonsTest, CoinLevelsLieInsideTheirSeason) {
  for (size_t s = 0; s < lastLevels_.size(); ++s) {
    const int first = s == 0 ? 1 : lastLevels_[s - 1] + 1;
    for (const auto& entry : seasons_["seasonsData"][s]["levelWithCoin"]) {
      // The same window as for the story levels, but order and repeats are not checked and an
      // empty list passes.
      EXPECT_GE(entry.get<int>(), first - 1) << "season " << s;
      EXPECT_LT(entry.get<int>(), lastLevels_[s]) << "season " << s;
    }
  }
}

TEST_F(SeasonsTest, LockedPagesHaveANotice) {
  ASSERT_TRUE(seasons_["ComingSoon"].is_string());
  EXPECT_FALSE(seasons_["ComingSoon"].get<std::string>().empty());
}

class ObjectivesTest : public SeasonsTest {
 protected:
  void SetUp() override {
    // This override replaces the base SetUp, so the base must be called here; with lastLevels_
    // empty, SeasonOf would answer -1 for every level.
    SeasonsTest::SetUp();
    const auto table = LoadResource("Campaign/Objectives");
    ASSERT_TRUE(table["objectives"].is_array());
    rows_ = table["objectives"];
  }
  // Returns the index of the first season that ends at or after the level, which is right only
  // while lastLevels_ rises. With ends 20 and 45, level 20 gives 0, level 21 gives 1 and level 46
  // gives -1.
  int SeasonOf(int level) const {
    for (size_t s = 0; s < lastLevels_.size(); ++s)
      if (level <= lastLevels_[s]) return static_cast<int>(s);
    return -1;
  }
  nlohmann::ordered_json rows_;
};

TEST_F(ObjectivesTest, OneRowPerCampaignLevel) {
  int previous = 0;
  for (const auto& row : rows_) {
    const int level = row["levelNo"].get<int>();
    // The strict comparison from 0 rejects zero, repeats and disorder, while a skipped number
    // passes: 1, 2, 5 is accepted and 1, 2, 2 is not.
    EXPECT_GT(level, previous) << "rows must be unique and in level order";
    EXPECT_GE(SeasonOf(level), 0) << "level " << level << " lies past the campaign";
    previous = level;
  }
}

TEST_F(ObjectivesTest, ObjectivesCanBeMet) {
  for (const auto& row : rows_) {
    const int level = row["levelNo"].get<int>();
    // A generated level without an objectives array would be read from its file instead.
    ASSERT_TRUE(row.contains("objectives") && row["objectives"].is_array()) << level;
    const int levelType = row["levelType"].get<int>();
    EXPECT_GE(levelType, 0);
    EXPECT_LE(levelType, 3);
    if (row["autoGenerate"].get<bool>()) {
      EXPECT_GE(levelType, 1) << level;
    }
    for (const auto& objective : row["objectives"]) {
      const int type = objective["objectiveType"].get<int>();
      const int amount = objective["objectiveAmount"].get<int>();
      EXPECT_TRUE(type == kCollectGem || type == kTime) << "level " << level << " has objective " << type;
      EXPECT_GT(amount, 0) << level;
      // Emeralds must stay below the board words of the smallest board (easy: 7).
      if (type == kCollectGem) {
        EXPECT_LE(amount, 5) << level;
      }
      if (type == kTime) {
        EXPECT_GE(amount, 60) << level;
      }
    }
  }
}

TEST_F(ObjectivesTest, DifficultyRisesFromSeasonToSeason) {
  // Kept per season: the largest gem amount, the largest time amount and the highest levelType
  // among generated rows. operator[] starts a missing entry at 0.
  std::map<int, int> mostGems, longestTime, hardestGeneration;
  for (const auto& row : rows_) {
    const int season = SeasonOf(row["levelNo"].get<int>());
    if (row["autoGenerate"].get<bool>()) {
      hardestGeneration[season] = std::max(hardestGeneration[season], row["levelType"].get<int>());
    }
    for (const auto& objective : row["objectives"]) {
      const int amount = objective["objectiveAmount"].get<int>();
      if (objective["objectiveType"] == kCollectGem) mostGems[season] = std::max(mostGems[season], amount);
      if (objective["objectiveType"] == kTime) longestTime[season] = std::max(longestTime[season], amount);
    }
  }
  for (int s = 1; s < static_cast<int>(lastLevels_.size()); ++s) {
    // Only neighbouring seasons that both have a value are compared, and equal values pass.
    // count() also keeps operator[] from inserting a zero, which would let the emptiness checks at
    // the end pass without data.
    if (mostGems.count(s - 1) && mostGems.count(s)) {
      EXPECT_GE(mostGems[s], mostGems[s - 1]) << s;
    }
    if (longestTime.count(s - 1) && longestTime.count(s)) {
      // Time goes the other way: a later season may allow at most as much as the one before, so
      // 180 followed by 150 passes and 150 followed by 180 fails.
      EXPECT_LE(longestTime[s], longestTime[s - 1]) << s;
    }
    if (hardestGeneration.count(s - 1) && hardestGeneration.count(s)) {
      EXPECT_GE(hardestGeneration[s], hardestGeneration[s - 1]) << s;
    }
  }
  // Without these, a table with no such objectives would skip the comparisons and pass.
  EXPECT_FALSE(mostGems.empty());
  EXPECT_FALSE(longestTime.empty());
  EXPECT_FALSE(hardestGeneration.empty());
}

TEST(TutorialsTest, EveryKindHasItsTexts) {
  const auto tutorials = LoadResource("Campaign/Tutorials");
  const char* kinds[] = {"Book",    "HiddenWordLootBox", "CreateWord",  "Hint",       "HiddenWordButton", "Meaning",
                         "DailyCrossword", "StartGame", "playGame", "scoreOnline", "leaderBoard", "onlineGame",
                         "shop",    "timeObjective",     "itemObjective", "encourage"};
  for (const char* kind : kinds) {
    // Fatal because operator[] on a const json object must not be given a missing key.
    ASSERT_TRUE(tutorials.contains(kind)) << kind;
    ASSERT_TRUE(tutorials[kind].is_object()) << kind;
    EXPECT_FALSE(tutorials[kind].empty()) << kind;
    for (const auto& [slot, text] : tutorials[kind].items())
      EXPECT_FALSE(text.get<std::string>().empty()) << kind << "." << slot;
  }
  for (const char* line : {"line1", "line2", "line2_1", "line3", "line4", "line5", "line5_1", "line6", "nextPage"})
    EXPECT_TRUE(tutorials["StartGame"].contains(line)) << line;
  // The first level's two tutorial words.
  EXPECT_NE(tutorials["CreateWord"]["createFirstWord"].get<std::string>().find("ترش"), std::string::npos);
  EXPECT_NE(tutorials["CreateWord"]["createSecondeWord"].get<std::string>().find("شر"), std::string::npos);
}

}  // namespace
}  // namespace data_tests
