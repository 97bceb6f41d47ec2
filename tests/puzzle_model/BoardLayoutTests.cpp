/*
 * Checks how words are laid on the crossword grid, first the single steps and then whole levels.
 * The early tests drive a BoardLayout by hand: Init, then NewTiles, then a first word, after which
 * further words are tried against it and the tiles' block flags are read back. The later tests
 * hand a Level to LayOut, which fills in its board words, hidden words and grid, and then look at
 * the level alone. Horizontal words run from right to left, so x falls along the word, while
 * vertical words run down with rising y.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/LevelJson.h"
#include "TestWords.h"

using namespace puzzle;
using namespace testwords;

namespace {

std::vector<std::string> L(std::initializer_list<Harf> letters) {
  std::vector<std::string> out;
  for (Harf h : letters) out.push_back(HarfName(h));
  return out;
}

// Gives the positions in letter order, so a comparison checks the direction of a word as well as
// the cells it covers.
std::vector<std::pair<int, int>> Cells(const BoardWord& w) {
  std::vector<std::pair<int, int>> out;
  for (const auto& t : w.tiles) out.emplace_back(t->x, t->y);
  return out;
}

// A 9 by 9 board with the five letters A B P T S across row 4, columns 6 to 2.
struct NineBoard {
  BoardLayout layout;
  std::string first = W({H::Alef, H::Beh, H::Peh, H::Teh, H::Theh});
  NineBoard() {
    layout.Init();
    layout.NewTiles(9, 9);
    // A fatal ASSERT does not compile in a constructor, so a failed placement is only recorded
    // here and the test goes on.
    EXPECT_TRUE(layout.PlaceFirstWord(first, true));
  }
};

}  // namespace

// The expected cells centre the word with a gap of (board - length) / 2, rounded down. For board
// 15 and length 6 the gap is 4: a vertical word starts at y 4, a horizontal one at x 14 - 4 = 10,
// counted from the right edge. The other coordinate is board / 2, so 7 for 15 and 4 for 8.
TEST(BoardLayoutFirstWord, MiddlePositions) {
  struct Case {
    int board, length;
    bool horizontal;
    int firstX, firstY, lastX, lastY;
  } cases[] = {
      {15, 7, true, 10, 7, 4, 7},  {15, 6, true, 10, 7, 5, 7},  {15, 7, false, 7, 4, 7, 10},
      {15, 6, false, 7, 4, 7, 9},  {8, 4, true, 5, 4, 2, 4},    {8, 3, false, 4, 2, 4, 4},
      {5, 5, true, 4, 2, 0, 2},    {5, 5, false, 2, 0, 2, 4},
  };
  for (const auto& c : cases) {
    BoardLayout layout;
    layout.Init();
    layout.NewTiles(c.board, c.board);
    std::string word;
    for (int i = 0; i < c.length; ++i) word += HarfName(static_cast<Harf>(1 + i));
    ASSERT_TRUE(layout.PlaceFirstWord(word, c.horizontal));
    const BoardWord& w = *layout.boardWords.at(0);
    EXPECT_EQ(w.word, word);
    EXPECT_EQ(std::make_pair(w.tiles.front()->x, w.tiles.front()->y), std::make_pair(c.firstX, c.firstY))
        << c.board << "/" << c.length << "/" << c.horizontal;
    EXPECT_EQ(std::make_pair(w.tiles.back()->x, w.tiles.back()->y), std::make_pair(c.lastX, c.lastY));
    EXPECT_EQ(layout.listCount, 1);
    EXPECT_EQ(layout.activeTiles.size(), static_cast<size_t>(c.length));
  }
  BoardLayout tooLong;
  tooLong.Init();
  tooLong.NewTiles(3, 3);
  // Four letters cannot go on three cells, and the refusal must leave no half-placed word behind.
  EXPECT_FALSE(tooLong.PlaceFirstWord(W({H::Alef, H::Beh, H::Peh, H::Teh}), true));
  EXPECT_TRUE(tooLong.boardWords.empty());
}

// The word covers x 6 to 2, so the cells just past it are x 7 and x 1. Blocking them keeps a later
// word from being joined onto its start or end. The cells above and below stay open, because a
// crossing word has to pass through them.
TEST(BoardLayoutFirstWord, OnlyItsEndsAreBlocked) {
  NineBoard b;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      EXPECT_EQ(b.layout.tiles[x][y]->block, (y == 4 && (x == 7 || x == 1))) << x << "," << y;
}

// Row 4 holds Alef at x 6, Beh at 5, Peh at 4, Teh at 3 and Theh at 2. Going down from (5,3), the
// second letter lands on (5,4), so Beh fits there and Teh does not. Going down from (6,4), five
// letters end on row 8, the last one, and a sixth would need row 9. The cases share one board, so
// the query must leave it unchanged.
TEST(BoardLayoutPlacement, TheRulesAsATable) {
  struct Case {
    const char* what;
    int x, y;
    bool horizontal;
    std::vector<std::string> letters;
    bool fits;
  } cases[] = {
      {"crossing through the same letter", 5, 3, false, L({H::Jeem, H::Beh, H::Tcheh}), true},
      {"mismatched crossing", 5, 3, false, L({H::Jeem, H::Teh, H::Tcheh}), false},
      {"running beside the word", 5, 3, true, L({H::Jeem, H::Hah, H::Khah}), false},
      {"running beside it below", 4, 5, true, L({H::Jeem, H::Hah}), false},
      {"ending on the word", 5, 2, false, L({H::Jeem, H::Hah}), false},
      {"starting right below the word", 5, 5, false, L({H::Jeem, H::Hah}), false},
      {"continuing the word past its end", 8, 4, true, L({H::Jeem, H::Hah}), false},
      {"ending at the board's edge", 6, 4, false, L({H::Alef, H::Jeem, H::Hah, H::Khah, H::Dal}), true},
      {"beyond the board's edge", 6, 4, false, L({H::Alef, H::Jeem, H::Hah, H::Khah, H::Dal, H::Thal}), false},
      {"starting at the top edge", 2, 0, false, L({H::Jeem, H::Hah, H::Khah, H::Dal, H::Theh}), true},
      {"far from every word", 8, 0, true, L({H::Jeem, H::Hah}), true},
  };
  NineBoard b;
  for (const auto& c : cases)
    EXPECT_EQ(b.layout.WordHitsNoBlock(c.x, c.y, c.horizontal, c.letters), c.fits) << c.what;
}

TEST(BoardLayoutPlacement, CrossingSharesTheTileAndBlocksAroundIt) {
  NineBoard b;
  // Kept before the second word goes in, to prove below that the crossing reuses this very tile
  // instead of putting a new one in the cell.
  WordTilePtr beh = b.layout.tiles[5][4];
  ASSERT_TRUE(b.layout.FitWordInBoard(W({H::Jeem, H::Beh, H::Tcheh})));
  ASSERT_EQ(b.layout.boardWords.size(), 2u);
  const BoardWord& down = *b.layout.boardWords[1];
  EXPECT_EQ(Cells(down), (std::vector<std::pair<int, int>>{{5, 3}, {5, 4}, {5, 5}}));
  EXPECT_EQ(down.tiles[1], beh);
  EXPECT_TRUE(beh->horizontalActive && beh->verticalActive);
  EXPECT_EQ(b.layout.listCount, 2);
  // The crossed letter moved to the end of the placed letters, once.
  EXPECT_EQ(std::count(b.layout.activeTiles.begin(), b.layout.activeTiles.end(), beh), 1);
  // Five tiles of the first word plus three of the second, less the shared Beh, make seven.
  EXPECT_EQ(b.layout.activeTiles.size(), 7u);
  EXPECT_EQ(b.layout.activeTiles[0], b.layout.tiles[6][4]);
  // Ends of the new word, and the empty side cells next to letters of the first word.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 2}, {5, 6}, {4, 3}, {6, 3}, {4, 5}, {6, 5}})
    EXPECT_TRUE(b.layout.tiles[x][y]->block) << x << "," << y;
  // (3,3) lies above Teh but touches no letter of the new word, so it stays open for another
  // crossing.
  EXPECT_FALSE(b.layout.tiles[3][3]->block);
  EXPECT_TRUE(b.layout.TileNeighboursHasBlock(5, 3, true));
  EXPECT_FALSE(b.layout.TileNeighboursHasBlock(2, 2, true));
  // A word through a blocked cell no longer fits.
  EXPECT_FALSE(b.layout.WordHitsNoBlock(4, 3, false, L({H::Jeem, H::Peh})));
}

// Peh stands at index 1 and index 3 of the new word, and the board's Peh is at (4,4). Index 1
// gives a start at y 4 - 1 = 3. Index 3 would give y 1, which is also on the board, so the start
// row shows which one was used.
TEST(BoardLayoutPlacement, ARepeatedSharedLetterIsTriedAtItsFirstOccurrence) {
  NineBoard b;
  ASSERT_TRUE(b.layout.FitWordInBoard(W({H::Jeem, H::Peh, H::Hah, H::Peh, H::Khah})));
  const BoardWord& down = *b.layout.boardWords[1];
  EXPECT_EQ(down.tiles.front()->x, 4);
  EXPECT_EQ(down.tiles.front()->y, 3);  // the first Peh sits on the board's Peh
  EXPECT_EQ(down.tiles[1], b.layout.tiles[4][4]);
  // The word just placed has Jeem at (4,3) and Hah at (4,5), but a horizontal word through either
  // one would run right beside row 4.
  EXPECT_FALSE(b.layout.FitWordInBoard(W({H::Jeem, H::Hah})));  // no shared letter
}

namespace {

// Returns the level after the BoardLayout is gone, so the tests read what the level itself holds.
// The lone Alef does not limit the layout: words with other letters are placed too.
Level LaidOut(std::vector<std::string> words, int boardSize = 9, uint32_t seed = 1) {
  Level level(0, boardSize, 2, {H::Alef}, std::move(words));
  BoardLayout layout(seed);
  layout.LayOut(level);
  return level;
}

}  // namespace

TEST(BoardLayoutCrossword, OneWordGoesInTheMiddleAlone) {
  const std::string w = W({H::Alef, H::Beh, H::Peh});
  Level level = LaidOut({w});
  ASSERT_EQ(level.boardWords.size(), 1u);
  EXPECT_EQ(level.boardWords[0]->word, w);
  EXPECT_TRUE(level.hidenWords.empty());
  EXPECT_EQ(level.allValidWords, std::vector<std::string>{w});
  ASSERT_TRUE(level.crossWord);
  // Compares pointers: the grid and the word must hold the same tile object, so that a change made
  // through one is seen through the other.
  EXPECT_EQ(level.TileAt(level.boardWords[0]->tiles[0]->x, level.boardWords[0]->tiles[0]->y),
            level.boardWords[0]->tiles[0]);
}

TEST(BoardLayoutCrossword, TheLaterOfTwoLongestGoesInTheMiddle) {
  const std::string a = W({H::Alef, H::Beh, H::Peh}), b = W({H::Jeem, H::Hah, H::Khah}), c = W({H::Dal, H::Reh});
  // Both a and b have three letters and b comes later in the list. Varying the seed shows that the
  // choice does not hang on the random numbers.
  for (uint32_t seed = 1; seed < 20; ++seed) {
    Level level = LaidOut({a, b, c}, 9, seed);
    ASSERT_EQ(level.boardWords.size(), 1u);
    EXPECT_EQ(level.boardWords[0]->word, b);
    EXPECT_EQ(level.hidenWords, (std::vector<std::string>{a, c}));  // they share no letter with it
  }
}

TEST(BoardLayoutCrossword, NoWordsGiveAnEmptyGrid) {
  // Declared before the layout, which keeps its address. With no words in the level or in this map
  // there is nothing to place, yet a 7 by 7 grid is still expected.
  WordMap none;
  Level level(0, 7, 3, {H::Alef, H::Beh}, {});
  BoardLayout layout;
  layout.words = &none;
  layout.LayOut(level);
  EXPECT_TRUE(level.boardWords.empty());
  EXPECT_TRUE(level.hidenWords.empty());
  ASSERT_TRUE(level.crossWord);
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) EXPECT_TRUE(level.crossWord->IsEmpty(x, y));
}

TEST(BoardLayoutCrossword, EveryLayoutKeepsTheBoardInvariants) {
  // Words of a few letters that share letters a lot.
  std::vector<std::string> words;
  const Harf pool[] = {H::Alef, H::Beh, H::Reh, H::Dal, H::Meem, H::Noon};
  SeededRandom rng(3);
  // Lengths run from 2 to 5. A word drawn twice is kept once, so the list can end up shorter than
  // 40.
  for (int i = 0; i < 40; ++i) {
    std::string w;
    int len = 2 + static_cast<int>(rng.Below(4));
    for (int k = 0; k < len; ++k) w += HarfName(pool[rng.Below(6)]);
    if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
  }
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    Level level = LaidOut(words, 10, seed);
    ASSERT_GE(level.boardWords.size(), 1u);
    // Placed and hidden words together may come out at most one short of the list.
    EXPECT_EQ(level.boardWords.size() + level.hidenWords.size() + 1 >= words.size(), true);
    std::string error;
    EXPECT_TRUE(LevelJson::ValidateBoardWords(level.boardWords, 10, error)) << error;
    for (const auto& w : level.boardWords) {
      // Consecutive cells, one step left (horizontal) or down (vertical).
      bool horizontal = w->tiles.size() > 1 && w->tiles[1]->x == w->tiles[0]->x - 1;
      // Measures each tile from the first one: a word that starts at (6,4) must have its third
      // tile at (4,4) or at (6,6).
      for (size_t i = 1; i < w->tiles.size(); ++i) {
        EXPECT_EQ(w->tiles[i]->x, w->tiles[0]->x - (horizontal ? static_cast<int>(i) : 0));
        EXPECT_EQ(w->tiles[i]->y, w->tiles[0]->y + (horizontal ? 0 : static_cast<int>(i)));
      }
      for (const auto& t : w->tiles) EXPECT_EQ(level.TileAt(t->x, t->y), t);
    }
    // The level survives its own JSON.
    EXPECT_TRUE(Level::Parse(level.ToJson()));
  }
}

TEST(BoardLayoutCrossword, ALevelWithBoardWordsIsLeftAlone) {
  Level level = LaidOut({W({H::Alef, H::Beh, H::Peh})});
  // Copies the shared pointers, so the comparison below would fail even if equal words were
  // rebuilt as new objects.
  auto before = level.boardWords;
  BoardLayout layout;
  layout.LayOut(level);
  EXPECT_EQ(level.boardWords, before);
  engine::LogCapture log;
  // A side of 100000 would mean ten billion cells. Such a level has to come back without board
  // words and with a null grid, and the refusal must be logged.
  Level huge(0, 100000, 2, {H::Alef}, {W({H::Alef, H::Beh})});
  layout.LayOut(huge);
  EXPECT_TRUE(huge.boardWords.empty());
  EXPECT_EQ(huge.crossWord, nullptr);
  EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
}
