/*
 * Changes to text, font size or overflow mode end in Fit, which measures the text and resizes the
 * widget where the mode asks for it. Measuring goes through one measurer shared by all labels,
 * with an estimate while none is set.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cstdio>

#include "engine/text/Utf8.h"

namespace engine::ui {

namespace {
Label::Measurer& CurrentMeasurer() {
  static Label::Measurer m;
  return m;
}

Vec2 Estimate(const std::string& utf8, int fontSize) {
  size_t longest = 0, lines = 1, start = 0;
  for (size_t i = 0; i <= utf8.size(); ++i) {
    // The loop runs one step past the end to close the last line. At font size 40, "ab\ncde" has a
    // longest line of 3 and 2 lines, giving 66 x 100.
    if (i == utf8.size() || utf8[i] == '\n') {
      longest = std::max(longest, text::CodePointCount(std::string_view(utf8).substr(start, i - start)));
      if (i < utf8.size()) ++lines;
      start = i + 1;
    }
  }
  return {static_cast<float>(longest) * 0.55f * static_cast<float>(fontSize),
          static_cast<float>(lines) * 1.25f * static_cast<float>(fontSize)};
}
}  // namespace

// Labels already sized keep their size until their next Fit.
void Label::SetMeasurer(Measurer m) { CurrentMeasurer() = std::move(m); }

Vec2 Label::Measure(const std::string& utf8, int fontSize) {
  if (CurrentMeasurer()) return CurrentMeasurer()(utf8, fontSize);
  return Estimate(utf8, fontSize);
}

void Label::setText(std::string utf8) {
  text_ = std::move(utf8);
  Fit();
}

void Label::setFontSize(int size) {
  fontSize_ = std::max(1, size);
  Fit();
}

void Label::setOverflow(Overflow o) {
  overflow_ = o;
  Fit();
}

Vec2 Label::printedSize() const { return text_.empty() ? Vec2{0, 0} : Measure(text_, fontSize_); }

void Label::Fit() {
  // A space stands in for empty text, so the height stays one line while the width becomes 0.
  Vec2 p = Measure(text_.empty() ? std::string(" ") : text_, fontSize_);
  if (text_.empty()) p.x = 0;
  if (overflow_ == Overflow::ResizeFreely) setSize(p);
  else if (overflow_ == Overflow::ResizeHeight) setHeight(p.y);
}

std::string Label::Describe() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, " font=%d", fontSize_);
  std::string shown;
  // Newlines are escaped to keep the description on one line.
  for (char c : text_) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
  return "text=\"" + shown + "\" " + Widget::Describe() + buf;
}

}  // namespace engine::ui
