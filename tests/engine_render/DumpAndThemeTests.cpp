/*
 * Tests the text dump of the object tree, the theme that maps sprite names to styles, and PNG
 * reading and writing, all without opening a window. Each case builds its input in memory or in a
 * scratch folder, calls the renderer's helper and compares the returned text, style or pixels,
 * with log captures checking the messages for bad input. App, UI and Theme are reached through
 * static calls, so their state outlives a single case: the fixture resets the first two, and the
 * theme cases call Theme::Clear themselves before loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DumpFrontEnd.h"
#include "engine/render/PngFile.h"
#include "engine/render/Theme.h"
#include "engine/render/TreeDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UI.h"

using namespace engine;
using namespace engine::render;

namespace {

class RenderTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    App::Reset();
    ui::UI::Reset();
    // The running test's name is part of the folder name, so cases of one run don't share files,
    // and TearDown can delete the whole folder.
    dir = std::filesystem::temp_directory_path() /
          ("wg_render_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    App::Reset();
    std::filesystem::remove_all(dir);
  }
};

}  // namespace

TEST_F(RenderTest, TreeDumpShowsWidgetsAndHidesInactiveSubtrees) {
  GameObject* menu = GameObject::Create("Menu");
  menu->AddComponent<ui::Panel>(3);
  GameObject* play = GameObject::Create("Play", menu);
  play->setLocalPosition({0, -200});
  play->AddComponent<ui::Sprite>("button", Vec2{300, 90});
  play->AddComponent<ui::Collider>();
  play->AddComponent<ui::Button>();
  GameObject::Create("Caption", play)->AddComponent<ui::Label>("71");
  GameObject* shop = GameObject::Create("Shop", menu);
  GameObject::Create("Hidden", shop);
  shop->SetActive(false);
  // Two spaces of indent stand for each level. Positions are summed down the tree: Caption has no
  // offset of its own, yet prints Play's (0,-200).
  std::string dump = DumpTree();
  EXPECT_NE(dump.find("  Menu @(0,0) Panel depth=3"), std::string::npos) << dump;
  EXPECT_NE(dump.find("    Play @(0,-200) Sprite sprite=button size=300x90"), std::string::npos) << dump;
  EXPECT_NE(dump.find("| hit=box | Button normal"), std::string::npos) << dump;
  EXPECT_NE(dump.find("      Caption @(0,-200) Label text=\"71\""), std::string::npos) << dump;
  // The newline in the expected text pins the mark to the end of the line: an inactive object is
  // still listed itself, and only its children are left out.
  EXPECT_NE(dump.find("    Shop @(0,0) (inactive)\n"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Hidden"), std::string::npos);
  EXPECT_NE(DumpTree({.includeInactive = true}).find("Hidden"), std::string::npos);
  ui::UI::setBlurEnabled(true);
  ui::UI::setBlur(0.5f);
  EXPECT_NE(DumpTree().find("blur 0.5"), std::string::npos);
  ui::UI::setBlurEnabled(false);

  DumpFrontEnd fe;
  // The path is passed without an extension; the dump front-end writes its text to shot.txt.
  ASSERT_TRUE(fe.SaveScreenshot((dir / "shot").string()));
  std::ifstream in(dir / "shot.txt");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first.rfind("scene ", 0), 0u);
}

TEST_F(RenderTest, ThemeLoadsEntriesAndReportsBrokenOnes) {
  Theme::Clear();
  LogCapture log;
  // False means that some entry was faulty, not that nothing was loaded: coin is usable
  // afterwards. Its colour reads as red, green, blue, alpha, so F5 gives 245/255 = 0.96 red and 80
  // gives 128/255 = 0.50 alpha.
  EXPECT_FALSE(Theme::LoadJsonText(R"({"sprites": {
      "coin": {"shape": "circle", "color": "#F5C54280", "size": [64, 48]},
      "bad_colour": {"color": "gold"},
      "odd": {"shape": "hexagon"},
      "broken": 5}})"));
  const SpriteStyle& coin = Theme::Get("coin");
  EXPECT_EQ(coin.shape, SpriteStyle::Shape::Circle);
  EXPECT_NEAR(coin.color.r, 0xF5 / 255.0, 1e-6);
  EXPECT_NEAR(coin.color.a, 0x80 / 255.0, 1e-6);
  EXPECT_EQ(coin.size, (Vec2{64, 48}));
  // A bad field costs only that field, which takes its default, while an entry that is not an
  // object is not added at all.
  EXPECT_EQ(Theme::Get("bad_colour").color, Color::White());
  EXPECT_EQ(Theme::Get("odd").shape, SpriteStyle::Shape::Rounded);
  EXPECT_FALSE(Theme::Has("broken"));
  EXPECT_TRUE(log.Contains("bad colour 'gold'", LogLevel::Error));
  EXPECT_TRUE(log.Contains("unknown shape 'hexagon'", LogLevel::Error));
  EXPECT_TRUE(log.Contains("'broken' is not an object", LogLevel::Error));
  EXPECT_FALSE(Theme::LoadJsonText("{not json"));
  EXPECT_FALSE(Theme::LoadJson((dir / "missing.json").string()));
  // Unknown names fall back, reported once.
  Theme::Get("nowhere");
  Theme::Get("nowhere");
  EXPECT_EQ(log.Count(LogLevel::Info) >= 1, true);
  // The sprite is created without a size, so MakePixelPerfect has to get 64x48 from the theme.
  // This also shows that the two failed loads above left coin in place.
  Theme::InstallSizeProvider();
  GameObject* g = GameObject::Create("c");
  auto* s = g->AddComponent<ui::Sprite>("coin");
  s->MakePixelPerfect();
  EXPECT_EQ(s->size(), (Vec2{64, 48}));
}

TEST_F(RenderTest, ThemeIconsResolveTheirGlyphsAndMirrorOnlyRightToLeft) {
  Theme::Clear();
  LogCapture log;
  // Only the unknown icon makes this load false; the other two entries are valid.
  EXPECT_FALSE(Theme::LoadJsonText(R"({"rightToLeft": true, "sprites": {
      "close": {"shape": "circle", "icon": "close", "iconColor": "#102030", "iconSize": 0.5},
      "back": {"shape": "none", "icon": "arrow_back", "mirrorRtl": true},
      "nameless": {"icon": "no_such_icon"}}})"));
  EXPECT_EQ(Theme::Get("close").icon, U'\ue5cd');
  EXPECT_NEAR(Theme::Get("close").iconColor.b, 0x30 / 255.0, 1e-6);
  EXPECT_FLOAT_EQ(Theme::Get("close").iconSize, 0.5f);
  // The theme's rightToLeft flag does not switch mirroring on by itself: an entry has to ask for
  // it with mirrorRtl.
  EXPECT_FALSE(Theme::Get("close").mirrorRtl);
  EXPECT_EQ(Theme::Get("back").shape, SpriteStyle::Shape::None);
  EXPECT_TRUE(Theme::Get("back").mirrorRtl);
  EXPECT_TRUE(Theme::rightToLeft());
  EXPECT_EQ(Theme::Get("nameless").icon, 0u);  // drawn as its shape alone
  EXPECT_TRUE(log.Contains("unknown icon 'no_such_icon'", LogLevel::Error));
  Theme::Clear();
  EXPECT_FALSE(Theme::rightToLeft());
}

TEST_F(RenderTest, PngRoundTripAndBrokenFiles) {
  Image img;
  img.width = 3;
  img.height = 2;
  // Red and green differ from pixel to pixel, from (0, 255) to (200, 250), so swapped rows or
  // columns would fail the comparison.
  for (int i = 0; i < 6; ++i) img.rgba.insert(img.rgba.end(), {uint8_t(i * 40), uint8_t(255 - i), 7, 255});
  ASSERT_TRUE(WritePng((dir / "a.png").string(), img));
  Image back;
  ASSERT_TRUE(ReadPng((dir / "a.png").string(), back));
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, img.rgba);
  LogCapture log;
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // ReadPng opens the file.
  std::ofstream(dir / "junk.png") << "not a picture";
  EXPECT_FALSE(ReadPng((dir / "junk.png").string(), back));
  // The folder "none" was never made, and WritePng fails rather than creating it.
  EXPECT_FALSE(WritePng((dir / "none" / "b.png").string(), img));
  EXPECT_FALSE(WritePng((dir / "c.png").string(), Image{}));
  EXPECT_TRUE(log.Contains("cannot write", LogLevel::Error));
}
