// A whole picture by name (a texture rather than an atlas sprite); drawn from the theme
// table like a sprite. Swapping the name swaps the face (the letter buttons' on/off faces).
#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class Texture : public Widget {
 public:
  Texture() = default;
  explicit Texture(std::string name, Vec2 size = {100, 100}) : Widget(size), textureName_(std::move(name)) {}

  const std::string& textureName() const { return textureName_; }
  void setTextureName(std::string name) { textureName_ = std::move(name); }

  const char* kind() const override { return "Texture"; }
  static constexpr uint32_t kKindBit = kTextureKind;
  using KindClass = Texture;
  uint32_t kindBits() const override { return Widget::kindBits() | kTextureKind; }
  std::string Describe() const override;

 private:
  std::string textureName_;
};

}  // namespace engine::ui
