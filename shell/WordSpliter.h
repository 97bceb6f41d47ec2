// Breaks a Persian text into rows of a fixed number of words for a left-to-right label.
// The label draws code points from left to right, so the text is shaped first and the rows
// are laid out over the shaped words; see SplitTheWord.
#pragma once
#include <string>
#include <string_view>

namespace shell {

class WordSpliter {
 public:
  // The display form of `textToSplit`, broken into rows of `wordNum` words.
  //  - wordNum 0 (or below): the shaped text, unbroken.
  //  - Otherwise the shaped text is cut at every single whitespace character (two in a row
  //    give an empty word, which takes its place like any other), rows take the next wordNum
  //    words each followed by one blank, the leftover words form a last, shorter row, and the
  //    rows are joined with "\n" last row first. For one line this reads top to bottom: the
  //    top row holds the remainder of the reading-order words.
  // An empty text stays empty.
  std::string SplitTheWord(std::string_view textToSplit, int wordNum) const;

  // Cuts at each "\n" and joins the pieces again with "\n" in reverse order.
  std::string SplitTheWord(std::string_view textToSplit) const;

  // The whitespace the row breaking cuts at: the ASCII blanks and controls \t \n \v \f \r,
  // U+0085 and every Unicode space separator (U+00A0, U+1680, U+2000..U+200A, U+2028,
  // U+2029, U+202F, U+205F, U+3000).
  static bool IsBlank(char32_t c);
  // `text` without whitespace of that kind at its very start and end.
  static std::string Trim(std::string_view text);
};

}  // namespace shell
