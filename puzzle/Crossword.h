// The grid of a level: rows of cells, each cell a shared WordTile or none (an empty cell).
// The game indexes it by x, then y, and every grid it makes is square.
#pragma once
#include <vector>

#include "puzzle/WordTile.h"

namespace puzzle {

class Crossword {
 public:
  struct WordTileRow {
    std::vector<WordTilePtr> wordTileCol;  // one per column index
  };

  // `row` rows of `col` empty cells. Negative sizes give an empty grid.
  Crossword(int row, int col);

  int rows() const { return static_cast<int>(wordTileRow.size()); }
  int cols() const { return cols_; }
  bool Contains(int rowIndex, int colIndex) const {
    return rowIndex >= 0 && colIndex >= 0 && rowIndex < rows() && colIndex < cols_;
  }

  // The cell; Contains() must hold.
  WordTilePtr& operator()(int rowIndex, int colIndex) { return wordTileRow[rowIndex].wordTileCol[colIndex]; }
  const WordTilePtr& operator()(int rowIndex, int colIndex) const {
    return wordTileRow[rowIndex].wordTileCol[colIndex];
  }
  // The cell, or null outside the grid.
  WordTilePtr Get(int rowIndex, int colIndex) const {
    return Contains(rowIndex, colIndex) ? (*this)(rowIndex, colIndex) : nullptr;
  }
  // No tile, or a tile without a letter.
  bool IsEmpty(int rowIndex, int colIndex) const {
    const WordTilePtr t = Get(rowIndex, colIndex);
    return !t || t->text.empty();
  }

  std::vector<WordTileRow> wordTileRow;

 private:
  int cols_ = 0;
};

}  // namespace puzzle
