// Contrast of the texts on screen: each label's colour against the theme colours beneath it
// (or against its own outline, which carries captions over any backdrop), as the painter
// blends them. Shared by the screens' contrast tests.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Theme.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace contrast {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteStyle;
using engine::render::Theme;

inline double Channel(float c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
inline double Luminance(Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }
inline double Contrast(Color a, Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
inline Color Over(Color top, float alpha, Color below) {
  return {top.r * alpha + below.r * (1 - alpha), top.g * alpha + below.g * (1 - alpha), top.b * alpha + below.b * (1 - alpha), 1};
}

// A widget's alpha fades everything below it, as the painter draws.
inline float DrawnAlpha(const GameObject* o) {
  float a = 1;
  for (; o; o = o->parent())
    for (auto* w : o->GetComponents<engine::ui::Widget>())
      if (!dynamic_cast<engine::ui::Label*>(w)) a *= w->alpha();
  return a;
}

// The colour under a point: the window's backdrop, then every themed shape of the label's
// ancestors that covers the point, from the outermost in.
inline Color Backdrop(const engine::ui::Label& l) {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = l.gameObject().parent(); o; o = o->parent()) chain.push_back(o);
  Color c{0.07f, 0.09f, 0.12f, 1};
  engine::Vec2 at = l.worldRect().center();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto* w : (*it)->GetComponents<engine::ui::Widget>()) {
      std::string name;
      if (auto* s = dynamic_cast<engine::ui::Sprite*>(w)) name = s->spriteName();
      else if (auto* t = dynamic_cast<engine::ui::Texture*>(w)) name = t->textureName();
      else continue;
      const SpriteStyle& style = Theme::Get(name);
      engine::ui::Rect r = w->worldRect();
      if (style.shape == SpriteStyle::Shape::None || style.shape == SpriteStyle::Shape::Ring || at.x < r.xMin ||
          at.x > r.xMax || at.y < r.yMin || at.y > r.yMax)
        continue;
      Color fill{style.color.r * w->color().r, style.color.g * w->color().g, style.color.b * w->color().b, 1};
      c = Over(fill, style.color.a * DrawnAlpha(*it), c);
    }
  return c;
}

struct Reading {
  std::string where;
  double ratio;
  Color text, below;
};

inline std::string Hex(Color c) {
  char b[8];
  std::snprintf(b, sizeof b, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f));
  return b;
}

inline void Read(const GameObject* root, std::vector<Reading>& out) {
  std::vector<engine::ui::Label*> labels;
  root->GetComponentsInChildren(labels, true);
  for (auto* l : labels) {
    if (l->text().empty() || l->text() == " " || !l->gameObject().activeSelf()) continue;
    if (l->color().a * DrawnAlpha(l->gameObject().parent()) < 0.01f) continue;  // faded out: not drawn
    Color below = Backdrop(*l);
    Color text = Over(l->color(), l->color().a * DrawnAlpha(l->gameObject().parent()), below);
    double ratio = Contrast(text, below);
    if (l->outlineColor.a >= 0.5f) ratio = std::max(ratio, Contrast(text, Over(l->outlineColor, l->outlineColor.a, below)));
    std::string path;
    for (const GameObject* o = &l->gameObject(); o && o != root->parent(); o = o->parent()) path = o->name() + "/" + path;
    out.push_back({path, ratio, text, below});
  }
}

// The lowest reading, and a test failure for every text below 4.5:1.
inline double ExpectReadable(const std::vector<Reading>& readings, const std::string& skip = "") {
  double worst = 100;
  for (const Reading& r : readings) {
    if (!skip.empty() && r.where.find(skip) != std::string::npos) continue;
    worst = std::min(worst, r.ratio);
    EXPECT_GE(r.ratio, 4.5) << r.where << ": " << Hex(r.text) << " on " << Hex(r.below);
  }
  return worst;
}

// Reads every text under the roots with the shipped theme, expects each to be readable and
// returns the lowest ratio.
inline double ExpectReadableUnder(const std::vector<const GameObject*>& roots) {
  Theme::Clear();
  EXPECT_TRUE(Theme::LoadJson(std::string(WG_RESOURCES_DIR) + "/UI/Theme.json"));
  std::vector<Reading> readings;
  for (const GameObject* r : roots)
    if (r) Read(r, readings);
  EXPECT_FALSE(readings.empty());
  const double worst = ExpectReadable(readings);
  Theme::Clear();
  return worst;
}

}  // namespace contrast
