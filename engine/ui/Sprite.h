// A picture named by the game ("coin", "button_green"); the renderer looks the name up in its
// theme table (a drawn shape and colour) and tints it with the widget colour.
// Sliced sprites keep their corners (the theme's corner radius is in design units whatever the
// size), so they draw as Simple ones do.
// Filled sprites show only part of themselves: fillAmount 0..1 of the width, the height or
// the turn of a circle, from the start side, or from the other side when fillInvert is set.
#pragma once
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class Sprite : public Widget {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillDirection { Horizontal, Vertical, Radial360 };

  Sprite() = default;
  explicit Sprite(std::string name, Vec2 size = {100, 100}) : Widget(size), spriteName_(std::move(name)) {}

  const std::string& spriteName() const { return spriteName_; }
  void setSpriteName(std::string name) { spriteName_ = std::move(name); }

  Type type() const { return type_; }
  void setType(Type t) { type_ = t; }
  FillDirection fillDirection() const { return fillDirection_; }
  void setFillDirection(FillDirection d) { fillDirection_ = d; }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f) { fillAmount_ = Clamp01(f); }
  bool fillInvert() const { return fillInvert_; }
  void setFillInvert(bool v) { fillInvert_ = v; }
  // Sizes the widget to the theme's natural size of the sprite (when the theme gives one).
  void MakePixelPerfect();
  // The renderer's theme answers natural sizes: true and the size when it knows the name.
  using SizeProvider = std::function<bool(const std::string& name, Vec2& size)>;
  static void SetSizeProvider(SizeProvider provider);

  const char* kind() const override { return "Sprite"; }
  static constexpr uint32_t kKindBit = kSpriteKind;
  using KindClass = Sprite;
  uint32_t kindBits() const override { return Widget::kindBits() | kSpriteKind; }
  std::string Describe() const override;

 private:
  std::string spriteName_;
  Type type_ = Type::Simple;
  FillDirection fillDirection_ = FillDirection::Horizontal;
  float fillAmount_ = 1;
  bool fillInvert_ = false;
};

}  // namespace engine::ui
