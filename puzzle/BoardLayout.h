// The crossword layout: lists the dictionary words a level's letters spell, puts the longest
// in the middle of the board, crosses further words into it at random, and writes the result
// into the level. The board display (Board) calls it for a level without board words; the
// generators (LevelCreator, the daily crossword) use it without showing anything.
//
// Coordinates: x is the column (0 at the left), y the row (0 at the top). A horizontal word
// runs right to left from its first letter; a vertical word runs down. Main thread only,
// except GetAllCombinations, which reads only the loaded dictionary.
#pragma once
#include <string>
#include <vector>

#include "puzzle/BoardWord.h"
#include "puzzle/Harf.h"
#include "puzzle/Level.h"
#include "puzzle/SeededRandom.h"
#include "puzzle/WordMap.h"

namespace puzzle {

class BoardLayout {
 public:
  BoardLayout() = default;
  explicit BoardLayout(uint32_t seed) : random_(seed) {}

  // Every dictionary word the letters spell (each letter used once), at least `minWordSize`
  // long, in dictionary order. With `isEditor` the level-editing dictionary is searched.
  static std::vector<std::string> GetAllCombinations(const std::vector<Harf>& horoof, int minWordSize,
                                                     bool isEditor = false);

  // A fresh layout: listCount 0, no board words, no placed letters.
  void Init();
  // When the level has no valid words or no board words, lays its crossword out and writes
  // it into the level (grid, board words, valid and hidden words; isDone cleared). A board
  // size outside 1..LevelJson::kMaxBoardSize is a logged error and leaves the level as it is.
  // Expects a board freshly Init()ed.
  void CreateBoard(Level& level);
  // Init() and CreateBoard(): what the display's layout hook and the generators call.
  void LayOut(Level& level) {
    Init();
    CreateBoard(level);
  }

  // The steps, public for the display and the tests.
  bool CreateRandomCrossWord(const Level& level);  // false for a bad board size
  void NewTiles(int width, int height);            // a grid of empty tiles
  // The first word in the middle, in the drawn direction; false when it is longer than the side.
  bool SetRandomLocation(const std::string& word);
  bool PlaceFirstWord(const std::string& word, bool horizontal);
  // Crosses the word into the placed letters (first fitting placed letter, first occurrence
  // of its letter in the word); false when nothing fits.
  bool FitWordInBoard(const std::string& word);
  // Whether the word may start at (x, y) in that direction (both ends inside the board).
  bool WordHitsNoBlock(int x, int y, bool horizontal, const std::vector<std::string>& letters) const;
  // Whether one of the two cells beside (x, y) along the direction is blocked.
  bool TileNeighboursHasBlock(int x, int y, bool horizontal) const;
  // Board to level, after a layout.
  void GetSetLevelCrosWordInfo(Level& level) const;

  static std::vector<std::string> SplitLetters(const std::string& word);

  // The dictionary searched when a level brings no valid words; null: the game's dictionary.
  const WordMap* words = nullptr;

  // State of the layout in progress.
  int boardWidth = 0, boardHeight = 0;
  std::vector<std::vector<WordTilePtr>> tiles;  // [x][y]
  std::vector<WordTilePtr> activeTiles;         // placed letters that may still be crossed
  std::vector<BoardWordPtr> boardWords;
  std::vector<std::string> allValidWords, hidenWords, findHidenWords;
  std::string selectedWord;
  int listCount = 0;

  SeededRandom& random() { return random_; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < boardWidth && y < boardHeight; }
  // The layout keeps each cell's letter as a code point beside the tiles, so the many
  // placement tests of a layout compare numbers instead of texts.
  char32_t LetterAt(int x, int y) const { return letters_[static_cast<size_t>(x) * boardHeight + y]; }
  bool EmptyAt(int x, int y) const { return LetterAt(x, y) == 0; }
  bool Fits(int x, int y, bool horizontal, const std::u32string& letters) const;
  bool FitLetters(const std::u32string& letters);
  bool PlaceFirstLetters(const std::u32string& letters, bool horizontal);
  void WriteWord(int x, int y, bool horizontal, const std::u32string& letters);
  void SetWordTileData(const WordTilePtr& cell, char32_t letter, bool horizontal);
  void SetTilesAsBlock(int x, int y, bool horizontal, int length);

  std::vector<char32_t> letters_;  // [x * boardHeight + y], 0 for an empty cell

  SeededRandom random_;
};

}  // namespace puzzle
