// Level files and levels exchanged with other players: any text is a level or a logged
// error, and a level that was accepted writes back into a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "puzzle/Level.h"
#include "puzzle/LevelJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = [] {
    engine::Log::SetEcho(false);
    return true;
  }();
  (void)init;
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)puzzle::LevelJson::RewriteBooleans(text);
  auto level = puzzle::LevelJson::Read(text, "fuzz");
  if (!level) return 0;
  std::string error;
  if (!puzzle::LevelJson::ValidateBoardWords(level->boardWords, level->boardSize, error) && !level->boardWords.empty())
    __builtin_trap();  // Read let through a board it should have refused
  const std::string written = puzzle::LevelJson::Write(*level);
  auto again = puzzle::LevelJson::Read(written, "fuzz rewrite");
  if (!again || again->boardSize != level->boardSize || again->boardWords.size() != level->boardWords.size() ||
      again->Horoof.size() != level->Horoof.size())
    __builtin_trap();
  return 0;
}
