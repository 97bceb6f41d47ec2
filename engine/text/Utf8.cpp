#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine::text {
namespace {

// Reads one code point at `pos` and advances it past the bytes used. Follows the
// "maximal subpart" practice: a bad sequence consumes only the bytes that could still
// have started a valid one, so the following character is decoded normally.
char32_t DecodeOne(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<std::uint8_t>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int length = 0;
  char32_t cp = 0;
  // The allowed range of the second byte excludes overlongs and surrogates up front.
  std::uint8_t lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    ++pos;  // continuation byte without a lead, or a byte never used in UTF-8
    return kReplacementChar;
  }
  ++pos;
  for (int i = 1; i < length; ++i) {
    if (pos >= s.size()) return kReplacementChar;
    const auto b = static_cast<std::uint8_t>(s[pos]);
    if (b < lo || b > hi) return kReplacementChar;  // this byte starts the next character
    lo = 0x80;
    hi = 0xBF;
    cp = (cp << 6) | (b & 0x3F);
    ++pos;
  }
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementChar;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::u32string ToU32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) out.push_back(DecodeOne(utf8, pos));
  return out;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size() * 2);
  for (char32_t cp : codePoints) AppendUtf8(out, cp);
  return out;
}

std::size_t CodePointCount(std::string_view utf8) {
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    DecodeOne(utf8, pos);
    ++count;
  }
  return count;
}

}  // namespace engine::text
