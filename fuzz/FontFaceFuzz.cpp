// Font files (a Persian face that may be cut short or replaced): whatever the file, opening it,
// checking that it draws the shaped sample and measuring Persian text never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FontSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = [] {
    engine::Log::SetEcho(false);
    return "/tmp/wordgame-fuzz-font-" + std::to_string(::getpid()) + ".ttf";
  }();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::render::FontSet fonts({file}, {});
  (void)fonts.MeasureLine(engine::render::FontSet::kPersianSample, 20);
  (void)fonts.LineHeight(20);
  return 0;
}
