// A peer's "boardword" payload in an online match: every accepted cell lies on the board.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "puzzle/BoardWordPayload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = [] {
    engine::Log::SetEcho(false);
    return true;
  }();
  (void)init;
  if (size < 1) return 0;
  const int boardSize = data[0] % 70;  // includes sizes no board has
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::pair<int, int>> cells;
  std::string error;
  if (puzzle::BoardWordPayload::Read(text, boardSize, cells, error)) {
    for (auto [x, y] : cells)
      if (x < 0 || y < 0 || x >= boardSize || y >= boardSize) __builtin_trap();
  } else if (!cells.empty() || error.empty()) {
    __builtin_trap();
  }
  return 0;
}
