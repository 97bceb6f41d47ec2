// UTF-8 <-> code point conversion. The game counts letters as code points, never as bytes,
// so every length, position and letter pool goes through these.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// U+FFFD, put in place of every malformed sequence and every value that is not a scalar value.
inline constexpr char32_t kReplacementChar = U'\uFFFD';

// Decodes UTF-8. Each maximal ill-formed subsequence (stray continuation byte, truncated
// sequence, overlong form, encoded surrogate, value above U+10FFFF) becomes one U+FFFD,
// and decoding goes on with the next byte, so nothing valid around it is lost.
std::u32string ToU32(std::string_view utf8);

// Encodes code points as UTF-8. Surrogates and values above U+10FFFF become U+FFFD.
std::string ToUtf8(std::u32string_view codePoints);

// Number of code points ToU32 would give (malformed sequences count one each), without allocating.
std::size_t CodePointCount(std::string_view utf8);

}  // namespace engine::text
