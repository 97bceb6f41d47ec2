// Draws the UI's drawing list into an SDL renderer: theme shapes for sprites and textures,
// text through the font set, particles, panel clipping, the screen blur. The design area
// (720 x 1280, y up) is scaled to fit the output and centred; the rest is letterboxed.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SvgSprites.h"
#include "engine/render/Theme.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
class Label;
class ParticleEffect;
class Widget;
struct DrawItem;
}  // namespace engine::ui

namespace engine::render {

class FontSet;

class Painter {
 public:
  Painter(SDL_Renderer* renderer, FontSet* fonts)
      : renderer_(renderer), fonts_(fonts), art_(std::make_unique<SvgSprites>(renderer)) {}
  // The face theme icons are drawn with (none: icons are not drawn, the shapes still are).
  void SetIconFont(FontSet* icons) { icons_ = icons; }
  // The bold faces of labels marked bold (none: a second pass thickens the regular face).
  void SetBoldFont(FontSet* bold) { bold_ = bold; }

  // Output size in pixels; sets the design-to-pixel mapping.
  void SetOutputSize(int width, int height);
  float scale() const { return scale_; }
  SDL_FPoint ToPixel(Vec2 design) const;
  Vec2 ToDesign(float px, float py) const;

  Color background{0.07f, 0.09f, 0.12f, 1};
  Color letterbox{0, 0, 0, 1};

  void DrawFrame();
  // Draws only when the frame differs from the last one this drew; says whether it drew.
  bool DrawFrameIfChanged();
  // The next DrawFrameIfChanged draws whatever it finds (the window lost its pixels).
  void Invalidate() { haveLast_ = false; }

 private:
  void Draw(const std::vector<ui::DrawItem>& items);
  void DrawShape(const ui::Widget& w, const SpriteStyle& style, Color tint, float alpha);
  // The entry's vector art; false when it has none or it cannot be drawn (the shape is then).
  bool DrawArt(const ui::Widget& w, const SpriteStyle& style, Color tint, float alpha);
  void DrawShapeBody(const ui::Widget& w, const SpriteStyle& style, Color tint, float alpha);
  void DrawIcon(const ui::Widget& w, const SpriteStyle& style, Color tint, float alpha);
  void DrawLabel(const ui::Label& l, float alpha);
  void CopyTurned(SDL_Texture* tex, const SDL_FRect& dst, float angle);
  void DrawParticles(const ui::ParticleEffect& p, float alpha);
  bool DrawArtParticles(const ui::ParticleEffect& p, const SpriteStyle& style, float alpha);
  void DrawGui();
  // Unrotated text lines in a world rectangle (GUI labels).
  void DrawText(const std::string& text, const ui::Rect& r, int fontSize, Color color, int alignment);
  // A filled outline (pixels), and the band between an outline and one inside it.
  void Fan(const std::vector<SDL_FPoint>& points, SDL_Color c);
  void Strip(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner, SDL_Color c);
  // What the closed outlines enclose (even-odd: an outline inside another cuts it out), as
  // runs of whole pixels a row at a time, merged down rows where they repeat.
  void FillOutlines(std::initializer_list<const std::vector<SDL_FPoint>*> outlines, SDL_Color c);
  void SetClip(bool clipped, const ui::Rect& clip);
  void ApplyBlur(float amount);

  SDL_Renderer* renderer_;
  FontSet* fonts_;
  FontSet* icons_ = nullptr;
  FontSet* bold_ = nullptr;
  std::unique_ptr<SvgSprites> art_;
  // How long each art widget has been drawn at one pixel size (DrawArt's one-to-one copies).
  struct SteadySize {
    int w = 0, h = 0;
    uint32_t colour = 0;
    int frames = 0;
    uint64_t lastFrame = 0;
  };
  std::unordered_map<const void*, SteadySize> steadySizes_;
  uint64_t framesDrawn_ = 0;
  int outW_ = 0, outH_ = 0;
  std::vector<SDL_Rect> runs_, rowRuns_;  // FillOutlines' buffers, kept between shapes
  std::vector<size_t> lastRow_;
  std::vector<float> crossings_;
  float scale_ = 1, offX_ = 0, offY_ = 0;
  bool haveLast_ = false;
  uint64_t lastSignature_ = 0;
};

}  // namespace engine::render
