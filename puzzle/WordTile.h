// One cell of a crossword. Tiles are shared: where two laid-out words cross, both words'
// tile lists hold the same WordTile object, and a copied level shares its tiles with the
// level it was copied from, so lighting a tile is seen through every holder.
#pragma once
#include <memory>
#include <string>

#include "puzzle/Harf.h"

namespace puzzle {

struct WordTile {
  int x = 0;                      // column, 0 at the left
  int y = 0;                      // row, 0 at the top
  bool block = false;             // must stay empty (set while a crossword is laid out)
  bool horizontalActive = false;  // belongs to a horizontal board word
  bool verticalActive = false;    // belongs to a vertical board word
  bool hasCoin = false;           // from level files only
  Harf harf = Harf::None;         // kept in level files; generated crosswords leave None
  std::string text;               // the letter as one-letter text; "" for an empty cell
  bool isOn = false;              // the letter is shown lit

  WordTile() = default;
  WordTile(int x, int y) : x(x), y(y) {}

  bool empty() const { return text.empty(); }
};

using WordTilePtr = std::shared_ptr<WordTile>;

// A new tile with the same fields as `other`.
inline WordTilePtr CopyTile(const WordTile& other) { return std::make_shared<WordTile>(other); }

}  // namespace puzzle
