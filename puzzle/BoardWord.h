// A word placed on the board with its cells, in the order of its letters: a horizontal
// word runs right to left (its first letter is its rightmost cell), a vertical word runs down.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/WordTile.h"

namespace puzzle {

struct BoardWord {
  std::vector<WordTilePtr> tiles;
  std::string word;  // the concatenation of the tiles' text
  bool isOn = false; // found and lit

  BoardWord() = default;
  // A new list holding the given tiles; `word` starts empty (the layout appends each letter).
  explicit BoardWord(std::vector<WordTilePtr> tiles) : tiles(std::move(tiles)) {}

  // The concatenation of the tiles' letters (what `word` must equal).
  std::string TilesText() const {
    std::string s;
    for (const auto& t : tiles)
      if (t) s += t->text;
    return s;
  }
};

using BoardWordPtr = std::shared_ptr<BoardWord>;

}  // namespace puzzle
