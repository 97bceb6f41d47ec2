// Picture files (the theme's SVG art, or any file put in its place): the root's attributes
// are read, the size budget checked and the root sized, in time linear in the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SvgSprites.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = [] {
    engine::Log::SetEcho(false);
    return true;
  }();
  (void)init;
  using engine::render::SvgSprites;
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)SvgSprites::OverBudget(text);
  float w = 0, h = 0;
  const bool boxed = SvgSprites::ViewBoxSize(text, w, h);
  const std::string sized = SvgSprites::Sized(text, 64, 32);
  if (sized.empty() != !boxed) __builtin_trap();  // a root with a viewBox is always sized
  return 0;
}
