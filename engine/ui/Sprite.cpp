/*
 * Natural sizes come from one provider shared by all sprites, so this code needs no knowledge of
 * the theme.
 */
#include "engine/ui/Sprite.h"

#include <cstdio>

namespace engine::ui {

namespace {
Sprite::SizeProvider& Provider() {
  static Sprite::SizeProvider p;
  return p;
}
}  // namespace

void Sprite::SetSizeProvider(SizeProvider provider) { Provider() = std::move(provider); }

void Sprite::MakePixelPerfect() {
  Vec2 s;
  // Without a provider, or when it returns false, the current size stays.
  if (Provider() && Provider()(spriteName_, s)) setSize(s);
}

std::string Sprite::Describe() const {
  std::string s = "sprite=" + spriteName_ + " " + Widget::Describe();
  if (type_ == Type::Filled) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " fill=%.2f%s", fillAmount_, fillInvert_ ? " inverted" : "");
    s += buf;
  }
  return s;
}

}  // namespace engine::ui
