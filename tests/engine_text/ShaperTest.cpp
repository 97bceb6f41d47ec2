#include "engine/text/Shaper.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// Inputs and expectations are written as code points: the letters and their presentation
// forms look alike on screen, and Arabic and Persian yeh/keheh must not be confused.
struct ShapeCase {
  const char* name;
  std::u32string logical;
  std::u32string display;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeTable : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTable, GivesDisplayForm) {
  const ShapeCase& c = GetParam();
  EXPECT_EQ(ToU32(Shape(ToUtf8(c.logical))), c.display);
}

// beh U+0628 joins on both sides: isolated FE8F, final FE90, initial FE91, medial FE92.
INSTANTIATE_TEST_SUITE_P(
    JoiningForms, ShapeTable,
    ::testing::Values(
        ShapeCase{"Alone", U"\u0628", U"\uFE8F"},
        ShapeCase{"Start", U"\u0628\u0645", U"\uFEE2\uFE91"},
        ShapeCase{"Middle", U"\u0645\u0628\u0645", U"\uFEE2\uFE92\uFEE3"},
        ShapeCase{"End", U"\u0645\u0628", U"\uFE90\uFEE3"},
        // "سلام": seen initial, lam-alef final, meem alone (alef does not join forward).
        ShapeCase{"Word", U"\u0633\u0644\u0627\u0645", U"\uFEE1\uFEFC\uFEB3"}),
    [](const auto& info) { return std::string(info.param.name); });

// A non-joining letter between two behs: it takes its final form and the beh after it
// (in reading order) stands alone, because nothing joins it from the right.
INSTANTIATE_TEST_SUITE_P(
    NonJoining, ShapeTable,
    ::testing::Values(
        ShapeCase{"Alef", U"\u0628\u0627\u0628", U"\uFE8F\uFE8E\uFE91"},
        ShapeCase{"Dal", U"\u0628\u062F\u0628", U"\uFE8F\uFEAA\uFE91"},
        ShapeCase{"Thal", U"\u0628\u0630\u0628", U"\uFE8F\uFEAC\uFE91"},
        ShapeCase{"Reh", U"\u0628\u0631\u0628", U"\uFE8F\uFEAE\uFE91"},
        ShapeCase{"Zain", U"\u0628\u0632\u0628", U"\uFE8F\uFEB0\uFE91"},
        ShapeCase{"Jeh", U"\u0628\u0698\u0628", U"\uFE8F\uFB8B\uFE91"},
        ShapeCase{"Waw", U"\u0628\u0648\u0628", U"\uFE8F\uFEEE\uFE91"},
        ShapeCase{"AloneForms", U"\u0627\u062F\u0648", U"\uFEED\uFEA9\uFE8D"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    PersianLetters, ShapeTable,
    ::testing::Values(
        ShapeCase{"PehMedial", U"\u0628\u067E\u0628", U"\uFE90\uFB59\uFE91"},
        ShapeCase{"TchehMedial", U"\u0628\u0686\u0628", U"\uFE90\uFB7D\uFE91"},
        ShapeCase{"GafMedial", U"\u0628\u06AF\u0628", U"\uFE90\uFB95\uFE91"},
        ShapeCase{"PersianKehehForms", U"\u06A9 \u06A9\u0628 \u0628\u06A9\u0628 \u0628\u06A9",
                  U"\uFB8F\uFE91 \uFE90\uFB91\uFE91 \uFE90\uFB90 \uFB8E"},
        ShapeCase{"ArabicKafForms", U"\u0643 \u0643\u0628 \u0628\u0643\u0628 \u0628\u0643",
                  U"\uFEDA\uFE91 \uFE90\uFEDC\uFE91 \uFE90\uFEDB \uFED9"},
        ShapeCase{"PersianYehForms", U"\u06CC \u06CC\u0628 \u0628\u06CC\u0628 \u0628\u06CC",
                  U"\uFBFD\uFE91 \uFE90\uFBFF\uFE91 \uFE90\uFBFE \uFBFC"},
        ShapeCase{"ArabicYehForms", U"\u064A \u064A\u0628 \u0628\u064A\u0628 \u0628\u064A",
                  U"\uFEF2\uFE91 \uFE90\uFEF4\uFE91 \uFE90\uFEF3 \uFEF1"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    LamAlef, ShapeTable,
    ::testing::Values(
        ShapeCase{"Alone", U"\u0644\u0627", U"\uFEFB"},
        ShapeCase{"Joined", U"\u0645\u0644\u0627", U"\uFEFC\uFEE3"},
        ShapeCase{"WithMadda", U"\u0644\u0622", U"\uFEF5"},
        ShapeCase{"AlefMaddaAlone", U"\u0622", U"\uFE81"},
        ShapeCase{"AlefMaddaFinal", U"\u0628\u0622", U"\uFE82\uFE91"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Layout, ShapeTable,
    ::testing::Values(
        ShapeCase{"Empty", U"", U""},
        // "سلام\nدنیا": each line reversed on its own, the lines kept in order.
        ShapeCase{"TwoLines", U"\u0633\u0644\u0627\u0645\n\u062F\u0646\u06CC\u0627",
                  U"\uFEE1\uFEFC\uFEB3\n\uFE8E\uFBFF\uFEE7\uFEA9"},
        ShapeCase{"EmptyLinesKept", U"\n\u0628\n", U"\n\uFE8F\n"},
        ShapeCase{"CrLfLines", U"\u0628\u0645\r\n\u0628\r\n", U"\uFEE2\uFE91\r\n\uFE8F\r\n"},
        ShapeCase{"TabBetweenWords", U"\u0628\t\u0645", U"\uFEE1\t\uFE8F"},
        ShapeCase{"WordOrderReversed", U"\u0628 \u0645", U"\uFEE1 \uFE8F"},
        ShapeCase{"DigitsInPersian", U"\u0633\u0637\u062D 71", U"71 \uFEA2\uFEC4\uFEB3"},
        ShapeCase{"DigitsBetweenWords", U"\u0628 71 \u0645", U"\uFEE1 71 \uFE8F"},
        ShapeCase{"PersianDigits", U"\u0628 \u06F7\u06F1", U"\u06F7\u06F1 \uFE8F"},
        ShapeCase{"LatinInPersian", U"\u0628 abc \u0645", U"\uFEE1 abc \uFE8F"},
        ShapeCase{"LeadingLatinWord", U"VIP \u0628", U"\uFE8F VIP"},
        ShapeCase{"BracketsMirrored", U"(\u0628)", U"(\uFE8F)"},
        // "می‌روم": the non-joiner keeps yeh final, then disappears.
        ShapeCase{"ZeroWidthNonJoiner", U"\u0645\u06CC\u200C\u0631\u0648\u0645",
                  U"\uFEE1\uFEED\uFEAD\uFBFD\uFEE3"},
        ShapeCase{"PureLatin", U"Hello, world! 71", U"Hello, world! 71"},
        ShapeCase{"PureLatinLines", U"abc\ndef.", U"abc\ndef."},
        ShapeCase{"PureDigits", U"71", U"71"}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts that were shaped before they reached the game must come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    AlreadyShaped, ShapeTable,
    ::testing::Values(
        ShapeCase{"PresentationForms", U"\uFEEA\uFEE0\uFEA3\uFEAE\uFEE3", U"\uFEEA\uFEE0\uFEA3\uFEAE\uFEE3"},
        ShapeCase{"WithBlank", U"\uFEAA\uFEB7 \uFE8D", U"\uFEAA\uFEB7 \uFE8D"},
        ShapeCase{"OnlyThatLine", U"\uFEFB\n\u0644\u0627", U"\uFEFB\n\uFEFB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shape, MalformedUtf8BecomesReplacement) {
  // beh, a stray continuation byte, meem.
  EXPECT_EQ(ToU32(Shape("\xD8\xA8\x80\xD9\x85")), U"\uFEE1\uFFFD\uFE8F");
  EXPECT_EQ(Shape("ab\xFF"), "ab\xEF\xBF\xBD");
}

TEST(Shape, ShapingTwiceChangesNothing) {
  const std::string once = Shape(ToUtf8(U"\u0633\u0644\u0627\u0645 71\n\u067E\u0686"));
  EXPECT_EQ(Shape(once), once);
}

TEST(IsPresentationForm, CoversBothBlocksOnly) {
  EXPECT_TRUE(IsPresentationForm(0xFB50));
  EXPECT_TRUE(IsPresentationForm(0xFDFF));
  EXPECT_TRUE(IsPresentationForm(0xFE70));
  EXPECT_TRUE(IsPresentationForm(0xFEFC));
  EXPECT_FALSE(IsPresentationForm(0xFEFF));
  EXPECT_FALSE(IsPresentationForm(0x0628));
  EXPECT_FALSE(IsPresentationForm(0xFE6F));
}

}  // namespace
}  // namespace engine::text
