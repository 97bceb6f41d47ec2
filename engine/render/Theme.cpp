/*
 * Keeps one process-wide table of sprite styles, filled from code or from JSON and read back by
 * name. A theme file is read whole and handed to the text loader, which checks each entry, turns
 * its colours and icon name into values and stores the result over whatever the name held before.
 * Lookups do not fail: a name the table lacks gets a shared fallback style. The table is built on
 * first use and its accesses take no lock.
 */
#include "engine/render/Theme.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace engine::render {

namespace {
// State shared by the static calls of Theme. `reported` holds the unknown names already logged,
// and `fallback` keeps SpriteStyle's defaults (white, rounded, radius 12), since nothing here
// writes to it.
struct Table {
  std::map<std::string, SpriteStyle> styles;
  std::set<std::string> reported;
  SpriteStyle fallback;
  bool rightToLeft = false;
  int minFontSize = 0;
};
// Seeds a few plain shapes so that these names resolve before a theme is loaded; the empty name is
// a rectangle. Set or a theme entry may replace them, and Clear removes them for good, because
// this initialiser runs once per process.
Table& T() {
  static Table t = [] {
    Table table;
    SpriteStyle circle;
    circle.shape = SpriteStyle::Shape::Circle;
    table.styles["circle"] = circle;
    table.styles["particle"] = circle;
    SpriteStyle rect;
    rect.shape = SpriteStyle::Shape::Rect;
    table.styles["rect"] = rect;
    table.styles[""] = rect;
    table.styles["rounded"] = SpriteStyle{};
    return table;
  }();
  return t;
}

// Returns -1 for anything but a hex digit, which ParseColor relies on to reject the text.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The icons the game's buttons use, by their names in the icon font's own index.
const std::map<std::string, char32_t>& Icons() {
  static const std::map<std::string, char32_t> icons{
      {"add", 0xe145},           {"arrow_back", 0xe5c4},   {"arrow_forward", 0xe5c8}, {"bolt", 0xea0b},
      {"calendar_today", 0xe935}, {"card_giftcard", 0xe8f6}, {"chat", 0xe0b7},         {"check", 0xe5ca},
      {"close", 0xe5cd},         {"emoji_events", 0xea23}, {"event", 0xe878},         {"forum", 0xe0bf},
      {"help", 0xe887},          {"home", 0xe88a},         {"inbox", 0xe156},         {"info", 0xe88e},
      {"leaderboard", 0xf20c},   {"lightbulb", 0xe0f0},    {"lock", 0xe897},          {"lock_open", 0xe898},
      {"mail", 0xe158},          {"map", 0xe55b},          {"menu_book", 0xea19},   {"monetization_on", 0xe263},    {"music_note", 0xe405},    {"music_off", 0xe440},
      {"notifications", 0xe7f4}, {"person", 0xe7fd},       {"play_arrow", 0xe037},    {"redeem", 0xe8b1},
      {"refresh", 0xe5d5},       {"settings", 0xe8b8},     {"share", 0xe80d},         {"shopping_cart", 0xe8cc},
      {"shuffle", 0xe043},       {"star", 0xe838},         {"storefront", 0xea12},    {"volume_off", 0xe04f},
      {"volume_up", 0xe050}};
  return icons;
}
}  // namespace

void Theme::Set(const std::string& name, const SpriteStyle& style) { T().styles[name] = style; }

bool Theme::Has(const std::string& name) { return T().styles.count(name) > 0; }

std::vector<std::string> Theme::Names() {
  std::vector<std::string> out;
  for (const auto& [name, style] : T().styles) out.push_back(name);
  return out;
}

// The reference stays valid while other names are added, because map nodes do not move. Clear ends
// it for a stored style, and a later Set of the same name changes what it shows.
const SpriteStyle& Theme::Get(const std::string& name) {
  Table& t = T();
  auto it = t.styles.find(name);
  if (it != t.styles.end()) return it->second;
  // insert reports true only for a name not yet in the set, so a sprite looked up every frame logs
  // once.
  if (t.reported.insert(name).second) Log::Info("render: no theme entry for sprite '" + name + "'; drawn as a plain shape");
  return t.fallback;
}

// `out` is written only after all digits have passed, so a failed parse leaves the caller's colour
// as it was. "#F5C542" gives 245, 197, 66 and the preset alpha 255; "#203040E0" gives 32, 48, 64
// and alpha 224; each is then divided by 255.
bool Theme::ParseColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  int v[4] = {0, 0, 0, 255};
  for (size_t i = 1, k = 0; i + 1 < text.size(); i += 2, ++k) {
    int hi = Hex(text[i]), lo = Hex(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    v[k] = hi * 16 + lo;
  }
  out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
  return true;
}

// A false result does not mean that nothing was loaded. Without a "sprites" object the table is
// left alone, but a bad field costs only that field, and the other entries still take effect.
bool Theme::LoadJsonText(const std::string& text, const std::string& what) {
  auto json = ParseJson(text, what);
  if (!json || !json->is_object() || !json->contains("sprites") || !(*json)["sprites"].is_object()) {
    Log::Error("render: theme " + what + " has no \"sprites\" object; theme unchanged");
    return false;
  }
  bool allGood = true;
  for (auto& [name, entry] : (*json)["sprites"].items()) {
    if (!entry.is_object()) {
      Log::Error("render: theme entry '" + name + "' is not an object; skipped");
      allGood = false;
      continue;
    }
    // Starts from the defaults, not from the stored style, so an entry that redefines a name
    // resets the fields it leaves out.
    SpriteStyle s;
    std::string shape = JsonText(entry, "shape", "rounded");
    if (shape == "rect") s.shape = SpriteStyle::Shape::Rect;
    else if (shape == "rounded") s.shape = SpriteStyle::Shape::Rounded;
    else if (shape == "circle") s.shape = SpriteStyle::Shape::Circle;
    else if (shape == "ring") s.shape = SpriteStyle::Shape::Ring;
    else if (shape == "none") s.shape = SpriteStyle::Shape::None;
    else {
      Log::Error("render: theme entry '" + name + "' has unknown shape '" + shape + "'; drawn rounded");
      allGood = false;
    }
    std::string color = JsonText(entry, "color", "#FFFFFF");
    if (!ParseColor(color, s.color)) {
      Log::Error("render: theme entry '" + name + "' has a bad colour '" + color + "'; white used");
      s.color = Color::White();
      allGood = false;
    }
    std::string outline = JsonText(entry, "outline", "");
    // A bad outline needs no reset, since the failed parse leaves s.outline at its clear default.
    if (!outline.empty() && !ParseColor(outline, s.outline)) {
      Log::Error("render: theme entry '" + name + "' has a bad outline colour; no outline");
      allGood = false;
    }
    s.radius = static_cast<float>(JsonNumber(entry, "radius", s.radius));
    // An entry that gives an outline but no width gets 3 units; one without an outline gets 0.
    s.outlineWidth = static_cast<float>(JsonNumber(entry, "outlineWidth", outline.empty() ? 0 : 3));
    // Anything but a pair of numbers leaves the size at (0,0), which stands for no natural size.
    if (entry.contains("size") && entry["size"].is_array() && entry["size"].size() == 2 && entry["size"][0].is_number() &&
        entry["size"][1].is_number())
      s.size = {entry["size"][0].get<float>(), entry["size"][1].get<float>()};
    std::string icon = JsonText(entry, "icon", "");
    // Icon colour, size and mirroring are read only when an icon is named. An unknown icon stays 0
    // and the entry is still stored.
    if (!icon.empty()) {
      s.icon = IconCodePoint(icon);
      if (!s.icon) {
        Log::Error("render: theme entry '" + name + "' names an unknown icon '" + icon + "'; no icon");
        allGood = false;
      }
      std::string iconColor = JsonText(entry, "iconColor", "#FFFFFF");
      if (!ParseColor(iconColor, s.iconColor)) {
        Log::Error("render: theme entry '" + name + "' has a bad icon colour; white used");
        s.iconColor = Color::White();
        allGood = false;
      }
      s.iconSize = static_cast<float>(JsonNumber(entry, "iconSize", s.iconSize));
      s.mirrorRtl = entry.contains("mirrorRtl") && entry["mirrorRtl"].is_boolean() && entry["mirrorRtl"].get<bool>();
    }
    s.file = JsonText(entry, "file", "");
    std::string tint = JsonText(entry, "tint", "#FFFFFF");
    if (!ParseColor(tint, s.tintBase)) {
      Log::Error("render: theme entry '" + name + "' has a bad tint colour; white used");
      s.tintBase = Color::White();
      allGood = false;
    }
    s.slice = std::max(0.0f, static_cast<float>(JsonNumber(entry, "slice", 0)));
    s.spin = entry.contains("spin") && entry["spin"].is_boolean() && entry["spin"].get<bool>();
    T().styles[name] = s;
  }
  // Only a JSON integer counts, and a negative one becomes 0, no floor. This and "rightToLeft"
  // keep their current values when absent, so a second theme can add sprites without resetting
  // them.
  if (json->contains("minFontSize") && (*json)["minFontSize"].is_number_integer())
    T().minFontSize = std::max(0, (*json)["minFontSize"].get<int>());
  if (json->contains("rightToLeft") && (*json)["rightToLeft"].is_boolean()) T().rightToLeft = (*json)["rightToLeft"].get<bool>();
  return allGood;
}

bool Theme::LoadJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("render: cannot read theme file " + path);
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return LoadJsonText(ss.str(), path);
}

void Theme::InstallSizeProvider() {
  // Searches the table directly instead of through Get, so an unknown name logs nothing and `size`
  // stays untouched. The search runs at each call, so styles added after installation count too.
  ui::Sprite::SetSizeProvider([](const std::string& name, Vec2& size) {
    auto it = T().styles.find(name);
    if (it == T().styles.end() || it->second.size.x <= 0) return false;
    size = it->second.size;
    return true;
  });
}

char32_t Theme::IconCodePoint(const std::string& name) {
  auto it = Icons().find(name);
  return it == Icons().end() ? 0 : it->second;
}

bool Theme::rightToLeft() { return T().rightToLeft; }
void Theme::SetRightToLeft(bool rtl) { T().rightToLeft = rtl; }
int Theme::minFontSize() { return T().minFontSize; }
void Theme::SetMinFontSize(int size) { T().minFontSize = std::max(0, size); }

// Forgetting the reported names lets each unknown one be logged once more.
void Theme::Clear() {
  T().styles.clear();
  T().reported.clear();
  T().rightToLeft = false;
  T().minFontSize = 0;
}

}  // namespace engine::render
