/*
 * Turns a found word's cells into JSON and back. Write trusts its own tiles and skips null ones,
 * while Read checks the shape, then each pair's type and range, and stops at the first bad one.
 */
#include "puzzle/BoardWordPayload.h"

#include "engine/core/Json.h"

namespace puzzle {

std::string BoardWordPayload::Write(const BoardWord& word) {
  engine::Json cells = engine::Json::array();
  for (const WordTilePtr& t : word.tiles)
    if (t) cells.push_back(engine::Json::array({t->x, t->y}));
  engine::Json payload = engine::Json::object();
  payload["boardword"] = cells;
  return engine::ToIndentedJson(payload);
}

bool BoardWordPayload::Read(std::string_view text, int boardSize, std::vector<std::pair<int, int>>& cells,
                            std::string& error) {
  cells.clear();
  auto parsed = engine::ParseJson(text, "boardword payload");
  if (!parsed || !parsed->is_object() || !parsed->contains("boardword") || !(*parsed)["boardword"].is_array()) {
    error = "not a boardword payload";
    return false;
  }
  // Cells gather in a local list, so a bad third pair leaves `cells` empty instead of holding two.
  std::vector<std::pair<int, int>> out;
  for (const engine::Json& pair : (*parsed)["boardword"]) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) {
      error = "a cell is not a pair of whole numbers";
      return false;
    }
    // The range check comes before narrowing: 4294967296 cast straight to a 32-bit int would pass
    // as 0.
    long long x = pair[0].get<long long>(), y = pair[1].get<long long>();
    if (x < 0 || y < 0 || x >= boardSize || y >= boardSize) {
      error = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the board";
      return false;
    }
    out.emplace_back(static_cast<int>(x), static_cast<int>(y));
  }
  cells = std::move(out);
  return true;
}

}  // namespace puzzle
