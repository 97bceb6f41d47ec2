// A drawing layer. Every widget is drawn in the panel of its nearest ancestor (or own object)
// carrying one, or in the screen's implicit root panel (depth 0). Panels are drawn in order of
// their depth across the whole tree (ties in tree order), so a panel's depth lifts a subtree
// above or below other screens wherever it sits; widgets inside a panel sort by their own depth.
//
// Clipping: with a non-zero view size the panel clips its widgets (and their hit areas) to a
// rectangle of that size centred on the panel's position plus clipOffset. A scroll view moves
// the panel one way and the clip offset the other, so the window stays put while the content
// slides. Nested clipping panels intersect.
// A Panel is a Widget: its alpha fades everything in it; it draws nothing itself.
#pragma once
#include "engine/ui/Widget.h"

namespace engine::ui {

class Panel : public Widget {
 public:
  Panel() = default;
  explicit Panel(int depth) { depth_ = depth; }

  Vec2 clipOffset() const { return clipOffset_; }
  void setClipOffset(Vec2 o) { clipOffset_ = o; }
  Vec2 viewSize() const { return viewSize_; }
  void setViewSize(Vec2 s) { viewSize_ = s; }
  bool clips() const { return viewSize_.x > 0 && viewSize_.y > 0; }
  // The clip rectangle in world space (meaningful when clips()).
  Rect clipRect() const;

  const char* kind() const override { return "Panel"; }
  static constexpr uint32_t kKindBit = kPanelKind;
  using KindClass = Panel;
  uint32_t kindBits() const override { return Widget::kindBits() | kPanelKind; }
  std::string Describe() const override;

 private:
  Vec2 clipOffset_{};
  Vec2 viewSize_{};
};

}  // namespace engine::ui
