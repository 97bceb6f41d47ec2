// The "boardword" payload: which cells one found word lit, sent to the other side of an online
// match. {"boardword": [[x, y], ...]}, one pair per tile in the word's letter order, written in
// the indented form; read as JSON whatever its layout.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/BoardWord.h"

namespace puzzle {

class BoardWordPayload {
 public:
  static std::string Write(const BoardWord& word);
  // Reads a payload from a peer. Every pair must be two whole numbers naming a cell of a board
  // of `boardSize` cells a side; anything else is refused (false, `error` set, `cells` empty),
  // so a garbled or hostile message never reaches the board.
  static bool Read(std::string_view text, int boardSize, std::vector<std::pair<int, int>>& cells,
                   std::string& error);
};

}  // namespace puzzle
