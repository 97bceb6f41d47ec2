/*
 * Turns Harf values into code points and names and back, using one table indexed by letter number.
 * The names are built from that table on first use; both reverse lookups scan from the start.
 */
#include "puzzle/Harf.h"

#include <array>

#include "engine/text/Utf8.h"

namespace puzzle {
namespace {

// The index is the stored letter number (2 is U+0628), so reordering entries would change the
// letters of saved levels.
constexpr std::array<char32_t, kHarfCount> kCodePoints = {
    0,      0x0627, 0x0628, 0x067E, 0x062A, 0x062B, 0x062C, 0x0686, 0x062D, 0x062E, 0x062F,
    0x0630, 0x0631, 0x0632, 0x0698, 0x0633, 0x0634, 0x0635, 0x0636, 0x0637, 0x0638, 0x0639,
    0x063A, 0x0641, 0x0642, 0x06A9, 0x06AF, 0x0644, 0x0645, 0x0646, 0x0648, 0x0647, 0x06CC,
};

const std::array<std::string, kHarfCount>& Names() {
  static const std::array<std::string, kHarfCount> names = [] {
    std::array<std::string, kHarfCount> n;
    n[0] = "None";
    for (int i = 1; i < kHarfCount; ++i) n[i] = engine::text::ToUtf8(std::u32string(1, kCodePoints[i]));
    return n;
  }();
  return names;
}

}  // namespace

char32_t HarfCodePoint(Harf harf) {
  int i = static_cast<int>(harf);
  return IsHarfNumber(i) ? kCodePoints[i] : 0;
}

Harf HarfFromCodePoint(char32_t codePoint) {
  if (codePoint == 0) return Harf::None;
  for (int i = 1; i < kHarfCount; ++i)
    if (kCodePoints[i] == codePoint) return static_cast<Harf>(i);
  return Harf::None;
}

// A number outside 0..32 gives "None". The reference stays valid, as the names are static.
const std::string& HarfName(Harf harf) {
  int i = static_cast<int>(harf);
  return Names()[IsHarfNumber(i) ? i : 0];
}

// "None" parses too, giving true; on failure `out` is untouched.
bool TryParseHarf(std::string_view text, Harf& out) {
  const auto& names = Names();
  for (int i = 0; i < kHarfCount; ++i)
    if (names[i] == text) {
      out = static_cast<Harf>(i);
      return true;
    }
  return false;
}

}  // namespace puzzle
