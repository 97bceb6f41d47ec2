/*
 * Tests the maker of the game's level files against the shipped dictionary and key words. A
 * LevelMaker is built from both and a seed, and Make gives the level for a number. The levels are
 * then checked for their fixed tutorial words, the limits of their tier, repeatability and size.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "puzzle/LevelCreator.h"
#include "puzzle/LevelJson.h"
#include "tools/levels/LevelMaker.h"
#include "TestWords.h"

using namespace puzzle;

class LevelMakerTest : public ::testing::Test {
 protected:
  WordMap words;
  std::vector<std::string> keyWords;
  // The root must be set before either load. If the dictionary is missing or does not parse, the
  // skip leaves SetUp here and the test body does not run.
  void SetUp() override {
    engine::Resources::SetRoot(WG_RESOURCES_DIR);
    std::string text;
    if (!engine::Resources::TryLoadText("Dictionary/Dictionary", text) || !words.LoadJson(text, "Dictionary"))
      GTEST_SKIP() << "no shipped dictionary";
    keyWords = LevelCreator::LoadKeyWords();
  }
};

TEST_F(LevelMakerTest, FirstLevelHoldsBothTutorialWords) {
  levels::LevelMaker maker(words, keyWords, 1);
  std::string error;
  auto level = maker.Make(1, &error);
  ASSERT_TRUE(level) << error;
  ASSERT_EQ(level->boardWords.size(), 2u);
  EXPECT_EQ(level->boardWords[0]->word, testwords::Torsh());
  EXPECT_EQ(level->boardWords[1]->word, testwords::Shar());
  EXPECT_EQ(levels::FirstTutorialWord(), testwords::Torsh());
  EXPECT_EQ(levels::SecondTutorialWord(), testwords::Shar());
  // A round trip through JSON, to show that the letter values survive as well as the texts.
  auto back = Level::Parse(level->ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->levelNumber, 1);
  for (const auto& w : back->boardWords)
    for (const auto& t : w->tiles) EXPECT_EQ(HarfName(t->harf), t->text) << "level files keep the letter values";
}

TEST_F(LevelMakerTest, LevelsFollowTheirTierAndTheSeed) {
  // Makers a and b share a seed and are asked for the same numbers in the same order, so their
  // levels must match; c differs only in its seed.
  levels::LevelMaker a(words, keyWords, 7), b(words, keyWords, 7), c(words, keyWords, 8);
  std::string error;
  for (int n : {2, 5, 40, 70, 120, 160, 210, 300, 350}) {
    auto la = a.Make(n, &error);
    ASSERT_TRUE(la) << error;
    auto lb = b.Make(n, &error);
    ASSERT_TRUE(lb) << error;
    EXPECT_EQ(la->ToJson(), lb->ToJson()) << "level " << n << " is reproducible";
    auto lc = c.Make(n, &error);
    ASSERT_TRUE(lc);
    EXPECT_NE(la->ToJson(), lc->ToJson()) << "another seed, another level";
    const levels::Tier& tier = levels::TierOf(n);
    EXPECT_EQ(la->levelNumber, n);
    EXPECT_EQ(la->boardSize, tier.boardSize);
    EXPECT_EQ(static_cast<int>(la->Horoof.size()), tier.horoofNo);
    EXPECT_GE(static_cast<int>(la->boardWords.size()), tier.minBoardWordsNo);
    int coins = 0;
    for (const auto& w : la->boardWords)
      for (const auto& t : w->tiles) coins += t->hasCoin;
    // Coins belong to the levels whose number divides by 5. Of the numbers in this list only 2
    // does not, so it alone checks that coins stay away. A coin on a crossing is counted twice,
    // which does no harm because only zero or more matters.
    EXPECT_EQ(coins > 0, n % 5 == 0) << "level " << n;
    for (const auto& w : la->boardWords)
      for (const std::string& banned : LevelCreator::BannedWords()) EXPECT_NE(w->word, banned);
    std::string why;
    EXPECT_TRUE(LevelJson::ValidateBoardWords(la->boardWords, la->boardSize, why)) << why;
  }
}

// A new player meets a handful of words per level: the first seasons keep small crosswords.
TEST_F(LevelMakerTest, TheFirstSeasonsAreGentle) {
  levels::LevelMaker maker(words, keyWords, 1);
  std::string error;
  int total = 0, count = 0;
  for (int n = 1; n <= 40; ++n) {
    auto level = maker.Make(n, &error);
    ASSERT_TRUE(level) << error;
    // Level 1 is made but not counted, since its two tutorial words would pull the average down.
    if (n == 1) continue;
    EXPECT_LE(level->boardWords.size(), 12u) << "level " << n;
    total += static_cast<int>(level->boardWords.size());
    ++count;
  }
  // Multiplies instead of dividing, so no fraction is lost: 39 counted levels allow 312 board
  // words in all.
  EXPECT_LE(total, 8 * count) << "on average at most eight board words";
}
