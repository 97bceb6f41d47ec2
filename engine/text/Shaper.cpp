#include "engine/text/Shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// What fribidi puts where a ligature swallowed its second character.
constexpr char32_t kLigatureFill = 0xFEFF;

bool IsInvisibleControl(char32_t c) {
  return c == kLigatureFill || c == 0x200C /* ZWNJ */ || c == 0x200D /* ZWJ */ ||
         c == 0x200E || c == 0x200F /* LRM, RLM */ || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0x061C /* ALM */;
}

std::u32string ShapeLine(std::u32string line) {
  if (line.empty()) return line;
  if (std::any_of(line.begin(), line.end(), IsPresentationForm)) return line;

  const auto len = static_cast<FriBidiStrIndex>(line.size());
  std::vector<FriBidiChar> str(line.begin(), line.end());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  std::vector<FriBidiArabicProp> joining(line.size());

  fribidi_get_bidi_types(str.data(), len, types.data());
  fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());

  // The game's labels are Persian: any right-to-left letter makes the whole line right to
  // left, even when it opens with a Latin word ("VIP ..."). Lines without one stay as they are.
  const bool rtl = std::any_of(types.begin(), types.end(), [](FriBidiCharType t) {
    return t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL;
  });
  if (!rtl) return line;
  FriBidiParType baseDir = FRIBIDI_PAR_RTL;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &baseDir,
                                          levels.data()) == 0) {
    return line;  // fribidi could not allocate; an unshaped line beats no line
  }

  fribidi_get_joining_types(str.data(), len, joining.data());
  fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
  fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES |
                    FRIBIDI_FLAG_SHAPE_ARAB_LIGA,
                levels.data(), len, joining.data(), str.data());
  // Keep combining marks after their base letter, where a glyph-by-glyph renderer wants them.
  if (fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), len, 0, baseDir,
                           levels.data(), str.data(), nullptr) == 0) {
    return line;
  }

  std::u32string out;
  out.reserve(str.size());
  for (FriBidiChar c : str) {
    if (!IsInvisibleControl(c)) out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

}  // namespace

bool IsPresentationForm(char32_t c) {
  return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

std::string Shape(std::string_view logicalUtf8) {
  const std::u32string text = ToU32(logicalUtf8);
  std::u32string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(U'\n', start);
    const std::size_t stop = end == std::u32string::npos ? text.size() : end;
    // A "\r\n" ending stays at the end of its line rather than being laid out with it.
    const bool crlf = stop > start && text[stop - 1] == U'\r';
    out += ShapeLine(text.substr(start, stop - start - (crlf ? 1 : 0)));
    if (crlf) out.push_back(U'\r');
    if (end == std::u32string::npos) break;
    out.push_back(U'\n');
    start = end + 1;
  }
  return ToUtf8(out);
}

}  // namespace engine::text
