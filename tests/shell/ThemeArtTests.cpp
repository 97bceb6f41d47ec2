// The theme's art: every entry that names a picture points at an SVG file that is there and
// draws (something visible at its size), and every sprite, texture and particle name the game's
// screens use has an entry (a picture or a drawn shape), so no screen shows a stand-in.
#include <SDL.h>

#include <set>
#include <string>

#include "GameFixture.h"
#include "engine/core/SceneManager.h"
#include <chrono>

#include "engine/render/SvgSprites.h"
#include "engine/render/Theme.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace {

using engine::render::SvgSprites;
using engine::render::Theme;

// The share of the picture's pixels that are not fully see-through.
double Covered(SDL_Surface* s) {
  SDL_LockSurface(s);
  size_t seen = 0;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      seen += a > 0;
    }
  }
  SDL_UnlockSurface(s);
  return static_cast<double>(seen) / (static_cast<double>(s->w) * s->h);
}

void LoadShippedTheme() {
  Theme::Clear();
  engine::Resources::SetRoot(WG_RESOURCES_DIR);
  ASSERT_TRUE(Theme::LoadJson(std::string(WG_RESOURCES_DIR) + "/UI/Theme.json"));
}

// Names drawn from the theme anywhere under the loaded scenes, shown or not.
void Collect(std::set<std::string>& names) {
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
    for (int i = 0; i < scene->rootCount(); ++i) {
      const engine::GameObject* root = scene->root(i);
      std::vector<engine::ui::Sprite*> sprites;
      root->GetComponentsInChildren(sprites, true);
      for (auto* s : sprites) names.insert(s->spriteName());
      std::vector<engine::ui::Texture*> textures;
      root->GetComponentsInChildren(textures, true);
      for (auto* t : textures) names.insert(t->textureName());
      std::vector<engine::ui::ParticleEffect*> particles;
      root->GetComponentsInChildren(particles, true);
      for (auto* p : particles) names.insert(p->spriteName);
    }
}

}  // namespace

TEST(ThemeArt, EveryPictureTheThemeNamesIsAnSvgThatDrawsAtItsSizes) {
  LoadShippedTheme();
  std::set<std::string> files;
  for (const std::string& name : Theme::Names()) {
    const auto& style = Theme::Get(name);
    if (style.file.empty()) continue;
    files.insert(style.file);
    EXPECT_EQ(style.file.rfind("UI/", 0), 0u) << name << ": art lives under resources/UI/";
    EXPECT_EQ(style.file.substr(style.file.size() - 4), ".svg") << name;
    std::string text;
    ASSERT_TRUE(SvgSprites::ReadFile(style.file, text)) << name << ": " << style.file << " is missing";
    float vw = 0, vh = 0;
    ASSERT_TRUE(SvgSprites::ViewBoxSize(text, vw, vh)) << style.file << " has no viewBox";
    if (style.slice > 0) EXPECT_LE(style.slice * 2, std::min(vw, vh)) << name << ": the slice leaves no middle";
  }
  ASSERT_GT(files.size(), 10u);
  // A small and a large size, wide and tall: each draws, and fills a fair part of itself.
  for (const std::string& file : files) {
    std::string text;
    ASSERT_TRUE(SvgSprites::ReadFile(file, text));
    for (auto [w, h] : {std::pair{24, 24}, std::pair{300, 90}, std::pair{90, 300}}) {
      std::string why;
      SDL_Surface* s = SvgSprites::Rasterise(text, w, h, &why);
      ASSERT_TRUE(s) << file << " at " << w << "x" << h << ": " << why;
      EXPECT_EQ(s->w, w) << file;
      EXPECT_EQ(s->h, h) << file;
      EXPECT_GT(Covered(s), 0.02) << file << " draws (almost) nothing at " << w << "x" << h;
      SDL_FreeSurface(s);
    }
  }
  Theme::Clear();
}

TEST(ThemeArt, ABrokenOrMissingPictureIsReportedAndNotDrawn) {
  const struct {
    const char* what;
    std::string svg;
  } cases[] = {
      {"not an svg", "hello"},
      {"no viewBox", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)"},
      {"cut short", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10)"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    std::string why;
    SDL_Surface* s = SvgSprites::Rasterise(c.svg, 32, 32, &why);
    EXPECT_EQ(s, nullptr) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    if (s) SDL_FreeSurface(s);
  }
  // The root's own size gives way to the size asked for; the rest is kept as written.
  std::string sized = SvgSprites::Sized(R"(<svg viewBox="0 0 10 20" width="5" height='7'><rect/></svg>)", 40, 80);
  EXPECT_EQ(sized, R"(<svg viewBox="0 0 10 20" width="40" height="80" preserveAspectRatio="none"><rect/></svg>)");
  std::string text;
  engine::Resources::SetRoot(WG_RESOURCES_DIR);
  EXPECT_FALSE(SvgSprites::ReadFile("UI/Art/no-such-picture.svg", text));
  EXPECT_FALSE(SvgSprites::ReadFile("../../etc/passwd", text));
}

// Outside pictures of any size: attributes are read in one pass, and a picture above the
// size or shape budget is refused at once (its widget then draws its shape).
TEST(ThemeArt, HugeAttributesAndPicturesAreReadInOnePassOrRefused) {
  const std::string digits(50000, '7');
  const std::string longWidth = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20" width=")" + digits +
                                R"(" height='7'><rect width="10" height="10"/></svg>)";
  EXPECT_EQ(SvgSprites::Sized(longWidth, 40, 80),
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20" width="40" height="80" preserveAspectRatio="none"><rect width="10" height="10"/></svg>)");
  float w = 0, h = 0;
  EXPECT_TRUE(SvgSprites::ViewBoxSize(longWidth, w, h));
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 20);
  const std::string longViewBox = "<svg viewBox=\"" + std::string(50000, ' ') + "0 0 4 4\"><rect/></svg>";
  EXPECT_TRUE(SvgSprites::ViewBoxSize(longViewBox, w, h));
  EXPECT_FALSE(SvgSprites::ViewBoxSize("<svg viewBox=\"" + digits, w, h));  // never closed
  std::string shapes = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)";
  for (int i = 0; i < 200000; ++i) shapes += R"(<rect x="1" y="1" width="1" height="1"/>)";
  shapes += "</svg>";
  const std::string big = R"(<svg viewBox="0 0 10 10"><path d=")" + std::string(3u << 20, 'M') + R"("/></svg>)";
  for (const std::string* svg : std::vector<const std::string*>{&shapes, &big}) {
    const auto start = std::chrono::steady_clock::now();
    std::string why;
    SDL_Surface* s = SvgSprites::Rasterise(*svg, 64, 64, &why);
    EXPECT_EQ(s, nullptr);
    if (s) SDL_FreeSurface(s);
    EXPECT_NE(why.find("too large"), std::string::npos) << why;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
  EXPECT_TRUE(SvgSprites::OverBudget(longWidth).empty());
}

TEST(ThemeArt, QuantisedSizesStayCloseAndFew) {
  for (int px = 1; px <= 3000; ++px) {
    int q = SvgSprites::Quantise(static_cast<float>(px));
    ASSERT_GE(q, px);
    ASSERT_LE(q, px + px / 30 + 1) << px;
  }
  EXPECT_EQ(SvgSprites::Quantise(40.2f), 41);
  EXPECT_EQ(SvgSprites::Quantise(801), SvgSprites::Quantise(815));
}

TEST_F(GameTest, EverySpriteNameOfTheScreensHasAThemeEntry) {
  LoadShippedTheme();
  engine::Resources::SetRoot((dir.path / "res").string());
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  std::set<std::string> names;
  Collect(names);
  shell::UIManager::instance->StartLastLevel();
  ASSERT_TRUE(PumpUntil([] { return shell::UIManager::instance->currentState == shell::UIState::InGame; }));
  engine::App::Advance(2);
  Collect(names);
  ASSERT_GT(names.size(), 40u);
  std::string missing;
  for (const std::string& n : names)
    if (!Theme::Has(n)) missing += " '" + n + "'";
  EXPECT_TRUE(missing.empty()) << "no theme entry for:" << missing;
  Theme::Clear();
}
