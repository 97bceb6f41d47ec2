// A line or block of text. The text is drawn exactly as given, code point by code point from
// left to right: right-to-left texts are shaped by the caller (engine::text::Shape) first.
// Lines break at '\n' only. The label's size follows its overflow mode.
#pragma once
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class Label : public Widget {
 public:
  enum class Alignment { Left, Center, Right };
  enum class Overflow {
    ShrinkContent,  // keeps its size; the renderer shrinks the font until the text fits
    ClampContent,   // keeps its size; text beyond it is cut off
    ResizeFreely,   // width and height follow the text
    ResizeHeight,   // keeps its width; height follows the text
  };
  // Measures text in local units at a font size (the window front-end installs the real font's
  // measure; headless it is an estimate of 0.55 x font size per code point, 1.25 x per line).
  using Measurer = std::function<Vec2(const std::string& utf8, int fontSize)>;

  Label() = default;
  explicit Label(std::string text, int fontSize = 40) : text_(std::move(text)), fontSize_(fontSize) {}

  const std::string& text() const { return text_; }
  void setText(std::string utf8);

  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { alignment_ = a; }
  Overflow overflow() const { return overflow_; }
  void setOverflow(Overflow o);
  bool bold = false;
  Color outlineColor = Color::Clear();  // clear: no outline

  // The size the text takes at the label's font size.
  Vec2 printedSize() const;

  static void SetMeasurer(Measurer m);
  static Vec2 Measure(const std::string& utf8, int fontSize);

  const char* kind() const override { return "Label"; }
  static constexpr uint32_t kKindBit = kLabelKind;
  using KindClass = Label;
  uint32_t kindBits() const override { return Widget::kindBits() | kLabelKind; }
  std::string Describe() const override;

 private:
  void Fit();
  std::string text_;
  int fontSize_ = 40;
  Alignment alignment_ = Alignment::Center;
  Overflow overflow_ = Overflow::ShrinkContent;
};

}  // namespace engine::ui
