/*
 * Checks UTF-8 decoding and encoding in both directions. A table of named cases goes through one
 * parameterised test, which compares the decoded code points and the separate count, so the two
 * functions must agree on malformed input too. The encoding tests then take text through UTF-8 and
 * back and feed in values that are not Unicode scalars.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine::text {
namespace {

struct DecodeCase {
  const char* name;
  std::string utf8;
  std::u32string codePoints;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, ToU32AndCountAgree) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(ToU32(c.utf8), c.codePoints);
  EXPECT_EQ(CodePointCount(c.utf8), c.codePoints.size());
}

constexpr char32_t R = kReplacementChar;

// A cut-off sequence that was valid so far becomes one replacement, while bytes that can't belong
// together become one each. E0 A0 before "A" gives a single R, but E0 80 AF gives three, because
// 80 may not follow E0.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Decode,
    ::testing::Values(
        DecodeCase{"Empty", "", U""},
        DecodeCase{"Ascii", "abc 71", U"abc 71"},
        // "خانه": four letters, eight bytes.
        DecodeCase{"PersianTwoByte", "\xD8\xAE\xD8\xA7\xD9\x86\xD9\x87", U"\u062E\u0627\u0646\u0647"},
        DecodeCase{"PersianYehAndKeheh", "\xDB\x8C\xDA\xA9", U"\u06CC\u06A9"},
        DecodeCase{"PresentationFormThreeByte", "\xEF\xBB\xBB", U"\uFEFB"},
        DecodeCase{"FourByte", "\xF0\x9F\x99\x82", U"\U0001F642"},
        DecodeCase{"StrayContinuation", "a\x80" "b", std::u32string{U'a', R, U'b'}},
        DecodeCase{"TruncatedAtEnd", "a\xD8", std::u32string{U'a', R}},
        DecodeCase{"TruncatedBeforeAscii", "\xE0\xA0" "A", std::u32string{R, U'A'}},
        DecodeCase{"TruncatedBeforeLead", "\xE2\x82\xD8\xA7", std::u32string{R, U'\u0627'}},
        DecodeCase{"Overlong", "\xC0\xAF", std::u32string{R, R}},
        DecodeCase{"OverlongThreeByte", "\xE0\x80\xAF", std::u32string{R, R, R}},
        DecodeCase{"EncodedSurrogate", "\xED\xA0\x80", std::u32string{R, R, R}},
        DecodeCase{"AboveMax", "\xF4\x90\x80\x80", std::u32string{R, R, R, R}},
        DecodeCase{"NeverUsedByte", "\xFF" "x", std::u32string{R, U'x'}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Encode, RoundTripsScalarValues) {
  // The last six characters sit on both sides of the limits where the encoded length grows: 7F/80,
  // 7FF/800 and FFFF/10000.
  const std::u32string text = U"a\u0627\u06CC\uFEFB\U0001F642\u007F\u0080\u07FF\u0800\uFFFF\U00010000";
  EXPECT_EQ(ToU32(ToUtf8(text)), text);
  EXPECT_EQ(ToUtf8(U"\u06A9"), "\xDA\xA9");
}

TEST(Utf8Encode, NonScalarValuesBecomeReplacement) {
  // Built from numbers because a string literal can't hold a surrogate or a value above 10FFFF.
  const std::u32string bad{U'a', static_cast<char32_t>(0xD800), static_cast<char32_t>(0x110000), U'b'};
  EXPECT_EQ(ToUtf8(bad), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace engine::text
