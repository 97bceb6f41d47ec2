/*
 * Lays out text in rows for a label that draws from left to right. The word-count version shapes
 * the text, cuts it into words and joins the rows last first; the other only reverses existing
 * lines, without shaping.
 */
#include "shell/WordSpliter.h"

#include <vector>

#include "engine/text/Shaper.h"
#include "engine/text/Utf8.h"

namespace shell {

bool WordSpliter::IsBlank(char32_t c) {
  switch (c) {
    case U' ': case U'\t': case U'\n': case U'\v': case U'\f': case U'\r':
    case 0x0085: case 0x00A0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      // U+200B, the zero width space, lies just outside this range and does not count as blank.
      return c >= 0x2000 && c <= 0x200A;
  }
}

// Works on code points because several blanks take more than one byte in UTF-8. A text of blanks
// only gives an empty string.
std::string WordSpliter::Trim(std::string_view text) {
  std::u32string s = engine::text::ToU32(text);
  size_t begin = 0, end = s.size();
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  return engine::text::ToUtf8(std::u32string_view(s).substr(begin, end - begin));
}

std::string WordSpliter::SplitTheWord(std::string_view textToSplit, int wordNum) const {
  std::string shaped = engine::text::Shape(textToSplit);
  if (wordNum <= 0 || shaped.empty()) return shaped;

  // Words in shaped order; the shaper keeps lines, so they run line by line, each line's
  // words from its last to its first.
  std::u32string s = engine::text::ToU32(shaped);
  // These are views into `s`, which must stay unchanged until the rows are built.
  std::vector<std::u32string_view> words;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    // The end of the text closes the last word; testing it first keeps s[i] in range. A trailing
    // blank therefore adds an empty word.
    if (i == s.size() || IsBlank(s[i])) {
      words.push_back(std::u32string_view(s).substr(start, i - start));
      start = i + 1;
    }
  }

  std::vector<std::u32string> rows;
  for (size_t i = 0; i < words.size(); i += static_cast<size_t>(wordNum)) {
    std::u32string row;
    for (size_t j = i; j < words.size() && j < i + static_cast<size_t>(wordNum); ++j) {
      row += words[j];
      row += U' ';
    }
    rows.push_back(std::move(row));
  }

  std::u32string out;
  // With wordNum 2, shaped words a b c d e make the rows "a b ", "c d " and "e ", joined as "e ",
  // "c d ", "a b " from top to bottom.
  for (size_t r = rows.size(); r-- > 0;) {
    out += rows[r];
    if (r > 0) out += U'\n';
  }
  return engine::text::ToUtf8(out);
}

std::string WordSpliter::SplitTheWord(std::string_view textToSplit) const {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    size_t nl = textToSplit.find('\n', start);
    if (nl == std::string_view::npos) {
      // The rest is kept even when empty, so "a\n" becomes "\na".
      pieces.push_back(textToSplit.substr(start));
      break;
    }
    pieces.push_back(textToSplit.substr(start, nl - start));
    start = nl + 1;
  }
  std::string out;
  for (size_t i = pieces.size(); i-- > 0;) {
    out += pieces[i];
    if (i > 0) out += '\n';
  }
  return out;
}

}  // namespace shell
