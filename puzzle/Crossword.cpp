/*
 * Allocates the whole grid up front; Crossword(0, 5) has no rows, yet cols() returns 5.
 */
#include "puzzle/Crossword.h"

namespace puzzle {

Crossword::Crossword(int row, int col) : cols_(col > 0 ? col : 0) {
  if (row <= 0 || col <= 0) return;
  wordTileRow.resize(static_cast<size_t>(row));
  for (auto& r : wordTileRow) r.wordTileCol.resize(static_cast<size_t>(col));
}

}  // namespace puzzle
