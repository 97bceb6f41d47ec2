// The theme table: what a sprite or texture name looks like until art exists. Each name maps
// to a drawn shape (rectangle, rounded rectangle, circle, ring), a fill colour, an optional
// outline and a natural size. The widget's colour tints the fill. Names the table lacks draw as
// a plain rounded rectangle in the widget's colour (reported once per name).
//
// The game fills the table: Theme::Set in code, Theme::LoadJson from a file, or the resource
// "UI/Theme" (resources/UI/Theme.json), which the window front-end loads when it opens:
//   {"sprites": {"coin": {"shape": "circle", "color": "#F5C542", "outline": "#A07818",
//                         "outlineWidth": 4, "size": [64, 64]},
//                "panel_bg": {"shape": "rounded", "radius": 24, "color": "#203040E0"},
//                "button_close": {"shape": "circle", "color": "#F07A6E", "icon": "close",
//                                 "iconColor": "#FFFFFF", "iconSize": 0.6}}}
// An entry with an "icon" draws that glyph of the Material icon font
// (fonts-material-design-icons-iconfont) centred over its shape; "shape": "none" draws the
// glyph alone. Icons marked "mirrorRtl" (arrows) are flipped left-right while the table's
// top-level "rightToLeft" is true, so "back" points the way a right-to-left reader goes back.
//
// An entry with a "file" ("UI/Art/coin.svg", a resource name) draws that vector picture instead
// of its shape, rasterised at the size it is drawn; the shape stays the fallback for a file that
// is missing or broken, and its colour is what texts on it are measured against. Art is authored
// in colour, so the widget's tint is taken relative to the entry's "tint" (the colour the code
// gives the widget; white by default): a button darkened on press darkens the art by as much,
// and a widget the code makes see-through for its shape can show its art whole.
// "slice" keeps that many design units at each edge unstretched (frames and panels of any size;
// the file's viewBox is then in design units). Particles drawn with art turn as they fly when
// the entry has "spin": true.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

struct SpriteStyle {
  enum class Shape { Rect, Rounded, Circle, Ring, None };
  Shape shape = Shape::Rounded;
  Color color = Color::White();
  float radius = 12;          // corner radius of Rounded (design units), ring width of Ring
  Color outline = Color::Clear();
  float outlineWidth = 0;
  Vec2 size{};                // natural size; (0,0): none
  char32_t icon = 0;          // code point in the icon font; 0: no icon
  Color iconColor = Color::White();
  float iconSize = 0.6f;      // glyph height as a share of the sprite's smaller side
  bool mirrorRtl = false;     // flipped left-right on a right-to-left screen
  std::string file;           // vector art (a resource name); empty: the shape is drawn
  Color tintBase = Color::White();  // the widget colour the art is drawn as it is for
  float slice = 0;            // design units kept unstretched at each edge; 0: stretched whole
  bool spin = false;          // particles of this picture turn as they fly
};

class Theme {
 public:
  static void Set(const std::string& name, const SpriteStyle& style);
  // The style of a name; unknown names get the fallback (and one log line).
  static const SpriteStyle& Get(const std::string& name);
  static bool Has(const std::string& name);
  // Every name the table holds, in order.
  static std::vector<std::string> Names();
  // Adds the file's entries; a broken file or entry is logged and skipped.
  static bool LoadJson(const std::string& path);
  static bool LoadJsonText(const std::string& text, const std::string& what = "theme");
  // Parses "#RRGGBB" or "#RRGGBBAA".
  static bool ParseColor(const std::string& text, Color& out);
  // Lets Sprite::MakePixelPerfect use the natural sizes.
  static void InstallSizeProvider();
  // The icon font's code point of an icon name ("close", "settings", ...); 0 when unknown.
  static char32_t IconCodePoint(const std::string& name);
  // Whether the screens read right to left (mirrors the icons marked so).
  static bool rightToLeft();
  static void SetRightToLeft(bool rtl);
  // The smallest font size (design units) a label is drawn and measured at; 0: no floor. The
  // table's top-level "minFontSize" sets it, so no caption ends up too small to read.
  static int minFontSize();
  static void SetMinFontSize(int size);
  static void Clear();
};

}  // namespace engine::render
