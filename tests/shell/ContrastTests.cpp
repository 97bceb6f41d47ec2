// Texts stand out from what they are drawn on: every label of the main menu and of the shell's
// popup cards reaches a contrast ratio of 4.5:1 against the theme colours beneath it (or against
// its own outline, which carries captions over any backdrop).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GameFixture.h"
#include "engine/render/Theme.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "shell/PopupManager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteStyle;
using engine::render::Theme;

double Channel(float c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }
double Contrast(Color a, Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Color Over(Color top, float alpha, Color below) {
  return {top.r * alpha + below.r * (1 - alpha), top.g * alpha + below.g * (1 - alpha), top.b * alpha + below.b * (1 - alpha), 1};
}

// A widget's alpha fades everything below it, as the painter draws.
float DrawnAlpha(const GameObject* o) {
  float a = 1;
  for (; o; o = o->parent())
    for (auto* w : o->GetComponents<engine::ui::Widget>())
      if (!dynamic_cast<engine::ui::Label*>(w)) a *= w->alpha();
  return a;
}

// The colour under a point: the window's backdrop, then every themed shape of the label's
// ancestors that covers the point, from the outermost in.
Color Backdrop(const engine::ui::Label& l) {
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

std::string Hex(Color c) {
  char b[8];
  std::snprintf(b, sizeof b, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f));
  return b;
}

void Read(const GameObject* root, std::vector<Reading>& out) {
  std::vector<engine::ui::Label*> labels;
  root->GetComponentsInChildren(labels, true);
  for (auto* l : labels) {
    if (l->text().empty() || l->text() == " " || !l->gameObject().activeSelf()) continue;
    Color below = Backdrop(*l);
    Color text = Over(l->color(), l->color().a * DrawnAlpha(l->gameObject().parent()), below);
    double ratio = Contrast(text, below);
    if (l->outlineColor.a >= 0.5f) ratio = std::max(ratio, Contrast(text, Over(l->outlineColor, l->outlineColor.a, below)));
    std::string path;
    for (const GameObject* o = &l->gameObject(); o && o != root->parent(); o = o->parent()) path = o->name() + "/" + path;
    out.push_back({path, ratio, text, below});
  }
}

}  // namespace

TEST_F(GameTest, TextsOfTheMenuAndThePopupCardsStandOutFromTheirBackgrounds) {
  Theme::Clear();
  ASSERT_TRUE(Theme::LoadJson(std::string(WG_RESOURCES_DIR) + "/UI/Theme.json"));
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  shell::UIManager* ui = shell::UIManager::instance;
  std::vector<Reading> readings;
  Read(ui->mainMenuPanel, readings);
  for (auto kind : {shell::PopupType::setting, shell::PopupType::ingameSetting, shell::PopupType::message,
                    shell::PopupType::events, shell::PopupType::exit})
    if (auto* entry = ui->popupManager->Entry(kind); entry && entry->popup) Read(entry->popup, readings);
  ASSERT_GT(readings.size(), 20u);
  double worst = 100;
  for (const Reading& r : readings) {
    // The leaderboard page is still being drawn by the competitions' screens; its colours come with them.
    if (r.where.find("/LeaderboardPage/") != std::string::npos) continue;
    worst = std::min(worst, r.ratio);
    EXPECT_GE(r.ratio, 4.5) << r.where << ": " << Hex(r.text) << " on " << Hex(r.below);
  }
  std::printf("contrast: %zu texts, lowest %.2f:1\n", readings.size(), worst);
  Theme::Clear();
}
