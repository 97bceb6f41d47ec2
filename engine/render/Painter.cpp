#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/FontSet.h"
#include "engine/render/FrameSignature.h"
#include "engine/text/Utf8.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UI.h"

namespace engine::render {

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kCornerSegments = 8;
constexpr int kCircleSegments = 48;

Color Grey(Color c, float grey) {
  if (grey <= 0) return c;
  float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {c.r + (l - c.r) * grey, c.g + (l - c.g) * grey, c.b + (l - c.b) * grey, c.a};
}

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A rounded rectangle (radius 0: plain) as a closed outline, always the same vertex count.
std::vector<Vec2> RoundedOutline(const ui::Rect& r, float radius) {
  radius = std::max(0.0f, std::min({radius, r.width() * 0.5f, r.height() * 0.5f}));
  std::vector<Vec2> pts;
  const Vec2 centers[4] = {{r.xMax - radius, r.yMax - radius},
                           {r.xMin + radius, r.yMax - radius},
                           {r.xMin + radius, r.yMin + radius},
                           {r.xMax - radius, r.yMin + radius}};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= kCornerSegments; ++i) {
      float a = (c * 90.0f + 90.0f * i / kCornerSegments) * kPi / 180.0f;
      pts.push_back({centers[c].x + std::cos(a) * radius, centers[c].y + std::sin(a) * radius});
    }
  return pts;
}

std::vector<Vec2> EllipseOutline(const ui::Rect& r) {
  std::vector<Vec2> pts;
  Vec2 c = r.center();
  for (int i = 0; i < kCircleSegments; ++i) {
    float a = 2 * kPi * i / kCircleSegments;
    pts.push_back({c.x + std::cos(a) * r.width() * 0.5f, c.y + std::sin(a) * r.height() * 0.5f});
  }
  return pts;
}

ui::Rect Inset(const ui::Rect& r, float d) {
  ui::Rect o{r.xMin + d, r.yMin + d, r.xMax - d, r.yMax - d};
  if (o.xMax < o.xMin) o.xMin = o.xMax = r.center().x;
  if (o.yMax < o.yMin) o.yMin = o.yMax = r.center().y;
  return o;
}
}  // namespace

void Painter::SetOutputSize(int width, int height) {
  outW_ = width;
  outH_ = height;
  scale_ = std::min(width / ui::UI::kDesignWidth, height / ui::UI::kDesignHeight);
  offX_ = (width - ui::UI::kDesignWidth * scale_) * 0.5f;
  offY_ = (height - ui::UI::kDesignHeight * scale_) * 0.5f;
}

SDL_FPoint Painter::ToPixel(Vec2 d) const {
  return {offX_ + (d.x + ui::UI::kDesignWidth * 0.5f) * scale_, offY_ + (ui::UI::kDesignHeight * 0.5f - d.y) * scale_};
}

Vec2 Painter::ToDesign(float px, float py) const {
  return {(px - offX_) / scale_ - ui::UI::kDesignWidth * 0.5f, ui::UI::kDesignHeight * 0.5f - (py - offY_) / scale_};
}

void Painter::Fan(const std::vector<SDL_FPoint>& points, SDL_Color c) { FillOutlines({&points}, c); }

void Painter::Strip(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner, SDL_Color c) {
  FillOutlines({&outer, &inner}, c);
}

// Software drawing fills a blended triangle through a scratch surface the size of its bounding
// box, one per triangle: a rounded card of 36 triangles scanned and blended most of its area
// many times over. Rows of whole pixels cover each pixel once, and an opaque colour needs no
// blending. A pixel is filled when its centre is inside (a crossing exactly on a centre counts
// to the right and below), so shapes that share an edge neither overlap nor leave a seam.
void Painter::FillOutlines(std::initializer_list<const std::vector<SDL_FPoint>*> outlines, SDL_Color c) {
  if (c.a == 0) return;
  float top = std::numeric_limits<float>::infinity(), bottom = -top;
  for (const auto* o : outlines)
    for (const SDL_FPoint& p : *o) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  if (!(top < bottom)) return;
  const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
  const int y1 = std::min(outH_, static_cast<int>(std::ceil(bottom - 0.5f)));
  runs_.clear();
  lastRow_.clear();
  for (int y = y0; y < y1; ++y) {
    const float yc = y + 0.5f;
    crossings_.clear();
    for (const auto* o : outlines) {
      const size_t n = o->size();
      for (size_t i = 0; i < n; ++i) {
        const SDL_FPoint& a = (*o)[i];
        const SDL_FPoint& b = (*o)[(i + 1) % n];
        if ((a.y <= yc) == (b.y <= yc)) continue;  // the edge does not cross this row's centre
        crossings_.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    std::sort(crossings_.begin(), crossings_.end());
    rowRuns_.clear();
    for (size_t k = 0; k + 1 < crossings_.size(); k += 2) {
      const int x0 = std::max(0, static_cast<int>(std::ceil(crossings_[k] - 0.5f)));
      const int x1 = std::min(outW_, static_cast<int>(std::ceil(crossings_[k + 1] - 0.5f)));
      if (x1 > x0) rowRuns_.push_back({x0, y, x1 - x0, 1});
    }
    // The same runs as the row above (the straight part of a card): that row's runs grow.
    bool same = rowRuns_.size() == lastRow_.size() && !rowRuns_.empty();
    for (size_t j = 0; same && j < rowRuns_.size(); ++j) {
      const SDL_Rect& up = runs_[lastRow_[j]];
      same = up.x == rowRuns_[j].x && up.w == rowRuns_[j].w && up.y + up.h == y;
    }
    if (same) {
      for (size_t j : lastRow_) ++runs_[j].h;
      continue;
    }
    lastRow_.clear();
    for (const SDL_Rect& r : rowRuns_) {
      lastRow_.push_back(runs_.size());
      runs_.push_back(r);
    }
  }
  if (runs_.empty()) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderFillRects(renderer_, runs_.data(), static_cast<int>(runs_.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::SetClip(bool clipped, const ui::Rect& clip) {
  if (!clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_FPoint a = ToPixel({clip.xMin, clip.yMax});
  SDL_FPoint b = ToPixel({clip.xMax, clip.yMin});
  SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
             std::max(0, static_cast<int>(std::ceil(b.x - a.x))), std::max(0, static_cast<int>(std::ceil(b.y - a.y)))};
  if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // nothing visible
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::DrawShape(const ui::Widget& w, const SpriteStyle& style, Color tint, float alpha) {
  bool art = !style.file.empty() && DrawArt(w, style, tint, alpha);
  if (!art && style.shape != SpriteStyle::Shape::None) DrawShapeBody(w, style, tint, alpha);
  if (style.icon) DrawIcon(w, style, tint, alpha);
}

void Painter::DrawIcon(const ui::Widget& w, const SpriteStyle& style, Color tint, float alpha) {
  if (!icons_ || !icons_->ok()) return;
  ui::Rect r = w.localRect();
  if (r.empty()) return;
  const GameObject& g = w.gameObject();
  // The glyph's pixel size from the sprite's smaller side as drawn (scale and parents included).
  SDL_FPoint c = ToPixel(g.TransformPoint(r.center()));
  SDL_FPoint top = ToPixel(g.TransformPoint({r.center().x, r.yMax}));
  SDL_FPoint right = ToPixel(g.TransformPoint({r.xMax, r.center().y}));
  float halfH = std::hypot(top.x - c.x, top.y - c.y), halfW = std::hypot(right.x - c.x, right.y - c.y);
  int px = static_cast<int>(std::lround(2 * std::min(halfH, halfW) * style.iconSize));
  if (px < 4) return;
  int tw = 0, th = 0;
  SDL_Texture* tex = icons_->Line(renderer_, text::ToUtf8(std::u32string(1, style.icon)), px, tw, th);
  if (!tex) return;
  Color ic = Grey(Color{style.iconColor.r, style.iconColor.g, style.iconColor.b, style.iconColor.a * tint.a * alpha},
                  w.greyAmount());
  SDL_Color sc = ToSdl(ic);
  SDL_SetTextureColorMod(tex, sc.r, sc.g, sc.b);
  SDL_SetTextureAlphaMod(tex, sc.a);
  SDL_FRect dst{c.x - tw * 0.5f, c.y - th * 0.5f, static_cast<float>(tw), static_cast<float>(th)};
  bool mirror = style.mirrorRtl && Theme::rightToLeft();
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -g.rotation(), nullptr, mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool Painter::DrawArt(const ui::Widget& w, const SpriteStyle& style, Color tint, float alpha) {
  ui::Rect r = w.localRect();
  if (r.empty()) return true;
  const GameObject& g = w.gameObject();
  auto* sprite = GameObject::As<const ui::Sprite>(&w);
  bool filled = sprite && sprite->type() == ui::Sprite::Type::Filled;
  if (filled && sprite->fillAmount() <= 0) return true;
  // Pixels per local unit along each axis, as drawn (window scale, parents and tweens included).
  SDL_FPoint o = ToPixel(g.TransformPoint({r.xMin, r.yMin}));
  SDL_FPoint ox = ToPixel(g.TransformPoint({r.xMax, r.yMin}));
  SDL_FPoint oy = ToPixel(g.TransformPoint({r.xMin, r.yMax}));
  float kx = std::hypot(ox.x - o.x, ox.y - o.y) / r.width(), ky = std::hypot(oy.x - o.x, oy.y - o.y) / r.height();
  if (kx <= 0 || ky <= 0) return true;
  // A sliced picture keeps its edges at their design size: it is rasterised at its viewBox's
  // size and only its middle bands stretch.
  int pw = SvgSprites::Quantise(r.width() * kx), ph = SvgSprites::Quantise(r.height() * ky);
  std::function<SDL_Texture*(int, int, SDL_Color)> picture = [&](int tw, int th, SDL_Color tc) {
    return art_->Get(style.file, tw, th, w.greyAmount(), tc);
  };
  if (style.slice > 0) {
    const std::string* text = art_->TextOf(style.file);
    float vw = 0, vh = 0;
    if (!text || !SvgSprites::ViewBoxSize(*text, vw, vh)) return false;
    float slice = std::min({style.slice, vw * 0.5f, vh * 0.5f});
    // A sprite thinner than its two edges shrinks the whole picture until they just meet, so a
    // small button keeps its rounded ends instead of showing half of each.
    float fit = std::min({1.0f, r.width() * 0.5f / slice, r.height() * 0.5f / slice});
    int bw = SvgSprites::Quantise(vw * kx * fit), bh = SvgSprites::Quantise(vh * ky * fit);
    int ex = static_cast<int>(std::lround(slice * bw / vw)), ey = static_cast<int>(std::lround(slice * bh / vh));
    picture = [&, bw, bh, ex, ey](int tw, int th, SDL_Color tc) {
      return art_->GetSliced(style.file, tw, th, bw, bh, ex, ey, w.greyAmount(), tc);
    };
  }
  auto channel = [](float t, float base) { return base > 0.001f ? std::min(1.0f, t / base) : t; };
  Color m{channel(tint.r, style.tintBase.r), channel(tint.g, style.tintBase.g), channel(tint.b, style.tintBase.b),
          channel(tint.a, style.tintBase.a) * alpha};
  SDL_Color mc = ToSdl(m);

  // Upright and whole, at a size and colour it has kept for a few frames: the picture
  // rasterised at the very pixels it covers, its colour multiplied in, and copied one to one.
  // Software drawing stretches a picture through a scratch surface every frame (a full-screen
  // background cost more than two milliseconds) and modulates a tinted or faded one pixel by
  // pixel; an opaque picture needs no blending at all. A size or colour still tweening keeps
  // the stepped sizes above, so no picture is rasterised each frame.
  const bool upright = std::fabs(o.y - ox.y) < 0.01f && std::fabs(o.x - oy.x) < 0.01f;
  if (upright && !(filled && sprite->fillAmount() < 1)) {
    // Whole pixels as the renderer places a copy: the corner and the size each truncated.
    const float fx = std::min(o.x, ox.x), fy = std::min(o.y, oy.y);
    const int x0 = static_cast<int>(fx), x1 = x0 + static_cast<int>(std::fabs(ox.x - o.x));
    const int y0 = static_cast<int>(fy), y1 = y0 + static_cast<int>(std::fabs(oy.y - o.y));
    if (x1 <= x0 || y1 <= y0) return true;
    const bool mirrored = ox.x < o.x || oy.y > o.y;  // a negative scale shows the picture flipped
    SteadySize& seen = steadySizes_[&w];
    const uint32_t colour = (static_cast<uint32_t>(mc.r) << 24) | (static_cast<uint32_t>(mc.g) << 16) |
                            (static_cast<uint32_t>(mc.b) << 8) | mc.a;
    if (seen.w == x1 - x0 && seen.h == y1 - y0 && seen.colour == colour && seen.lastFrame + 1 >= framesDrawn_) ++seen.frames;
    else seen = SteadySize{x1 - x0, y1 - y0, colour, 1, framesDrawn_};
    seen.lastFrame = framesDrawn_;
    // A picture already made (or rasterised ahead) at exactly these pixels is used at once.
    const bool ahead = seen.frames < 3 && style.slice <= 0 && art_->Ready(style.file, x1 - x0, y1 - y0, w.greyAmount(), mc);
    if ((seen.frames >= 3 || ahead) && !mirrored) {
      if (SDL_Texture* exact = picture(x1 - x0, y1 - y0, mc)) {
        SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        SDL_SetTextureBlendMode(exact, art_->IsOpaque(exact) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, exact, nullptr, &dst);
        SDL_SetTextureBlendMode(exact, SDL_BLENDMODE_BLEND);  // the queued copy took its mode along
        return true;
      }
    }
  }
  SDL_Texture* tex = picture(pw, ph, SvgSprites::kUntinted);
  if (!tex) return false;

  // The part of the rectangle shown (filled sprites) and of the picture (u, v from the top left).
  ui::Rect shown = r;
  if (filled && sprite->fillAmount() < 1 && sprite->fillDirection() != ui::Sprite::FillDirection::Radial360) {
    float f = sprite->fillAmount();
    if (sprite->fillDirection() == ui::Sprite::FillDirection::Horizontal) {
      if (sprite->fillInvert()) shown.xMin = r.xMax - r.width() * f;
      else shown.xMax = r.xMin + r.width() * f;
    } else {
      if (sprite->fillInvert()) shown.yMin = r.yMax - r.height() * f;
      else shown.yMax = r.yMin + r.height() * f;
    }
  }
  auto uvOf = [&](float x, float y) {
    return SDL_FPoint{(x - r.xMin) / r.width(), (r.yMax - y) / r.height()};
  };
  std::vector<SDL_Vertex> v;
  auto vert = [&](Vec2 local, float u, float vv) {
    v.push_back({ToPixel(g.TransformPoint(local)), mc, {u, vv}});
  };
  if (filled && sprite->fillAmount() < 1 && sprite->fillDirection() == ui::Sprite::FillDirection::Radial360) {
    // A pie from twelve o'clock, as the shape draws it, cut out of the picture.
    Vec2 ctr = r.center();
    int steps = std::max(2, static_cast<int>(kCircleSegments * sprite->fillAmount()));
    float sweep = 360.0f * sprite->fillAmount() * (sprite->fillInvert() ? 1 : -1);
    auto edge = [&](int i) {
      float a = (90.0f + sweep * i / steps) * kPi / 180.0f;
      // Out to the rectangle's edge along the ray, so the picture's corners are kept.
      float dx = std::cos(a), dy = std::sin(a);
      float t = std::min(std::abs(dx) > 1e-5f ? r.width() * 0.5f / std::abs(dx) : 1e9f,
                         std::abs(dy) > 1e-5f ? r.height() * 0.5f / std::abs(dy) : 1e9f);
      return Vec2{ctr.x + dx * t, ctr.y + dy * t};
    };
    SDL_FPoint cuv = uvOf(ctr.x, ctr.y);
    for (int i = 0; i < steps; ++i) {
      Vec2 a = edge(i), b = edge(i + 1);
      SDL_FPoint ua = uvOf(a.x, a.y), ub = uvOf(b.x, b.y);
      vert(ctr, cuv.x, cuv.y);
      vert(a, ua.x, ua.y);
      vert(b, ub.x, ub.y);
    }
  } else {
    SDL_FPoint a = uvOf(shown.xMin, shown.yMax), b = uvOf(shown.xMax, shown.yMin);
    vert({shown.xMin, shown.yMax}, a.x, a.y);
    vert({shown.xMax, shown.yMax}, b.x, a.y);
    vert({shown.xMax, shown.yMin}, b.x, b.y);
    vert({shown.xMin, shown.yMax}, a.x, a.y);
    vert({shown.xMax, shown.yMin}, b.x, b.y);
    vert({shown.xMin, shown.yMin}, a.x, b.y);
  }
  if (!v.empty()) SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
  return true;
}

void Painter::DrawShapeBody(const ui::Widget& w, const SpriteStyle& style, Color tint, float alpha) {
  ui::Rect r = w.localRect();
  if (r.empty()) return;
  const GameObject& g = w.gameObject();
  auto toPx = [&](const std::vector<Vec2>& local) {
    std::vector<SDL_FPoint> out;
    out.reserve(local.size());
    for (Vec2 p : local) out.push_back(ToPixel(g.TransformPoint(p)));
    return out;
  };
  Color c{style.color.r * tint.r, style.color.g * tint.g, style.color.b * tint.b, style.color.a * tint.a * alpha};
  c = Grey(c, w.greyAmount());
  Color oc = Grey(Color{style.outline.r, style.outline.g, style.outline.b, style.outline.a * tint.a * alpha}, w.greyAmount());

  auto* sprite = GameObject::As<const ui::Sprite>(&w);
  bool filled = sprite && sprite->type() == ui::Sprite::Type::Filled;
  if (filled && sprite->fillAmount() <= 0) return;
  if (filled && sprite->fillDirection() == ui::Sprite::FillDirection::Radial360 && sprite->fillAmount() < 1) {
    // A pie from twelve o'clock, clockwise (counter-clockwise when inverted).
    std::vector<Vec2> pie;
    Vec2 ctr = r.center();
    int steps = std::max(2, static_cast<int>(kCircleSegments * sprite->fillAmount()));
    float sweep = 360.0f * sprite->fillAmount() * (sprite->fillInvert() ? 1 : -1);
    pie.push_back(ctr);
    for (int i = 0; i <= steps; ++i) {
      float a = (90.0f + sweep * i / steps) * kPi / 180.0f;
      pie.push_back({ctr.x + std::cos(a) * r.width() * 0.5f, ctr.y + std::sin(a) * r.height() * 0.5f});
    }
    auto px = toPx(pie);
    SDL_FPoint center = px.front();
    px.erase(px.begin());
    std::vector<SDL_Vertex> v;
    for (size_t i = 0; i + 1 < px.size(); ++i) {
      v.push_back({center, ToSdl(c), {0, 0}});
      v.push_back({px[i], ToSdl(c), {0, 0}});
      v.push_back({px[i + 1], ToSdl(c), {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
    return;
  }
  if (filled && sprite->fillAmount() < 1) {
    float f = sprite->fillAmount();
    if (sprite->fillDirection() == ui::Sprite::FillDirection::Horizontal) {
      if (sprite->fillInvert()) r.xMin = r.xMax - r.width() * f;
      else r.xMax = r.xMin + r.width() * f;
    } else {
      if (sprite->fillInvert()) r.yMin = r.yMax - r.height() * f;
      else r.yMax = r.yMin + r.height() * f;
    }
  }
  float radius = style.shape == SpriteStyle::Shape::Rect ? 0 : style.radius;
  bool round = style.shape == SpriteStyle::Shape::Circle || style.shape == SpriteStyle::Shape::Ring;
  auto outline = [&](const ui::Rect& rr, float rad) { return round ? EllipseOutline(rr) : RoundedOutline(rr, rad); };
  std::vector<SDL_FPoint> outer = toPx(outline(r, radius));
  bool outlined = style.outlineWidth > 0 && oc.a > 0;
  if (style.shape == SpriteStyle::Shape::Ring) {
    float ring = std::max(1.0f, style.radius);
    Strip(outer, toPx(outline(Inset(r, ring), 0)), ToSdl(c));
  } else if (outlined && c.a >= 0.999f) {
    // The whole shape in the outline colour, the fill inset on top: a strip of quads leaves
    // hairline seams where its pieces meet, a filled shape has none.
    float ow = style.outlineWidth;
    Fan(outer, ToSdl(oc));
    Fan(toPx(outline(Inset(r, ow), std::max(0.0f, radius - ow))), ToSdl(c));
    return;
  } else {
    Fan(outer, ToSdl(c));
  }
  if (outlined) {
    // A see-through fill would show an outline-coloured shape beneath it: the rim alone.
    float ow = style.outlineWidth;
    Strip(outer, toPx(outline(Inset(r, ow), std::max(0.0f, radius - ow))), ToSdl(oc));
  }
}

// Software drawing turns a copy through scratch surfaces even at no angle: a label with an
// outline is nine copies, so an unturned one takes the plain copy.
void Painter::CopyTurned(SDL_Texture* tex, const SDL_FRect& dst, float angle) {
  if (angle == 0) SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
  else SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void Painter::DrawLabel(const ui::Label& l, float alpha) {
  if (!fonts_ || !fonts_->ok() || l.text().empty()) return;
  const GameObject& g = l.gameObject();
  Vec2 scale = g.lossyScale();
  // A label scaled away (a pop-in tween at its start) shows nothing, not a speck at the least font.
  if (std::abs(scale.x) < 1e-3f || std::abs(scale.y) < 1e-3f) return;
  float objScale = std::max(0.01f, std::abs(scale.y));
  // Lines, measured at the design font size.
  std::vector<std::string> lines;
  size_t start = 0;
  const std::string& t = l.text();
  for (size_t i = 0; i <= t.size(); ++i)
    if (i == t.size() || t[i] == '\n') {
      lines.push_back(t.substr(start, i - start));
      start = i + 1;
    }
  float fit = 1;
  if (l.overflow() == ui::Label::Overflow::ShrinkContent) {
    Vec2 printed = l.printedSize();
    if (printed.x > l.width() && printed.x > 0) fit = std::min(fit, l.width() / printed.x);
    if (printed.y > l.height() && printed.y > 0) fit = std::min(fit, l.height() / printed.y);
  }
  FontSet* fonts = l.bold && bold_ && bold_->ok() ? bold_ : fonts_;
  int size = std::max(l.fontSize(), Theme::minFontSize());
  int px = std::max(4, static_cast<int>(std::lround(size * fit * scale_ * objScale)));
  float lineH = static_cast<float>(fonts->LineHeight(px)) / (scale_ * objScale);  // local units
  ui::Rect r = l.localRect();
  float top = r.center().y + lineH * lines.size() * 0.5f;
  Color c = Grey(l.color(), l.greyAmount());
  SDL_Color sc = ToSdl(Color{c.r, c.g, c.b, c.a * alpha});
  float angle = -g.rotation();
  for (size_t i = 0; i < lines.size(); ++i) {
    int tw = 0, th = 0;
    SDL_Texture* tex = fonts->Line(renderer_, lines[i], px, tw, th);
    if (!tex) continue;
    float wLocal = tw / (scale_ * objScale);
    float cx = r.center().x;
    if (l.alignment() == ui::Label::Alignment::Left) cx = r.xMin + wLocal * 0.5f;
    if (l.alignment() == ui::Label::Alignment::Right) cx = r.xMax - wLocal * 0.5f;
    float cy = top - lineH * (i + 0.5f);
    SDL_FPoint p = ToPixel(g.TransformPoint({cx, cy}));
    SDL_FRect dst{p.x - tw * 0.5f, p.y - th * 0.5f, static_cast<float>(tw), static_cast<float>(th)};
    if (l.outlineColor.a > 0) {
      SDL_Color oc = ToSdl(Color{l.outlineColor.r, l.outlineColor.g, l.outlineColor.b, l.outlineColor.a * c.a * alpha});
      SDL_SetTextureColorMod(tex, oc.r, oc.g, oc.b);
      SDL_SetTextureAlphaMod(tex, oc.a);
      float o = std::max(1.0f, px / 16.0f);
      for (int k = 0; k < 8; ++k) {
        float a = k * kPi / 4;
        SDL_FRect od = dst;
        od.x += std::cos(a) * o;
        od.y += std::sin(a) * o;
        CopyTurned(tex, od, angle);
      }
    }
    SDL_SetTextureColorMod(tex, sc.r, sc.g, sc.b);
    SDL_SetTextureAlphaMod(tex, sc.a);
    CopyTurned(tex, dst, angle);
    if (l.bold && fonts == fonts_) {  // no bold face: a second pass a pixel over thickens the strokes
      SDL_FRect bd = dst;
      bd.x += std::max(1.0f, px / 28.0f);
      CopyTurned(tex, bd, angle);
    }
  }
}

void Painter::DrawParticles(const ui::ParticleEffect& p, float alpha) {
  const GameObject& g = p.gameObject();
  const SpriteStyle& style = Theme::Get(p.spriteName);
  if (!style.file.empty() && DrawArtParticles(p, style, alpha)) return;
  for (const auto& part : p.particles()) {
    float t = part.lifetime > 0 ? Clamp01(part.age / part.lifetime) : 1;
    Color c = Color::Lerp(p.startColor, p.endColor, t);
    c = {c.r * style.color.r * p.color().r, c.g * style.color.g * p.color().g, c.b * style.color.b * p.color().b,
         c.a * style.color.a * alpha};
    ui::Rect rr = ui::Rect::FromCenter(part.position, {part.size, part.size});
    std::vector<SDL_FPoint> pts;
    for (Vec2 v : EllipseOutline(rr)) pts.push_back(ToPixel(g.TransformPoint(v)));
    Fan(pts, ToSdl(c));
  }
}

bool Painter::DrawArtParticles(const ui::ParticleEffect& p, const SpriteStyle& style, float alpha) {
  if (p.particles().empty()) return true;
  const GameObject& g = p.gameObject();
  // One picture at the largest particle's drawn size; each particle is a quad of it, turning
  // with its age where the theme says so (leaves and petals tumble as they fall).
  float largest = 0;
  for (const auto& part : p.particles()) largest = std::max(largest, part.size);
  Vec2 scale = g.lossyScale();
  float k = scale_ * std::max(std::abs(scale.x), std::abs(scale.y));
  int px = SvgSprites::Quantise(std::max(1.0f, largest * k));
  SDL_Texture* tex = art_->Get(style.file, px, px, 0);
  if (!tex) return false;
  std::vector<SDL_Vertex> v;
  v.reserve(p.particles().size() * 6);
  for (const auto& part : p.particles()) {
    float t = part.lifetime > 0 ? Clamp01(part.age / part.lifetime) : 1;
    Color c = Color::Lerp(p.startColor, p.endColor, t);
    SDL_Color sc = ToSdl(Color{c.r * p.color().r, c.g * p.color().g, c.b * p.color().b, c.a * alpha});
    // The random share of a particle's lifetime tells particles apart for as long as they live.
    float own = part.lifetime * 97.0f - std::floor(part.lifetime * 97.0f);
    float turn = style.spin ? (own < 0.5f ? 1.0f : -1.0f) * (0.6f + own) * part.age + own * 6.28f : 0;
    float h = part.size * 0.5f, cs = std::cos(turn) * h, sn = std::sin(turn) * h;
    Vec2 corner[4] = {{-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Vertex q[4];
    for (int j = 0; j < 4; ++j)
      q[j] = {ToPixel(g.TransformPoint({part.position.x + corner[j].x, part.position.y + corner[j].y})), sc,
              {uv[j][0], uv[j][1]}};
    for (int j : {0, 1, 2, 0, 2, 3}) v.push_back(q[j]);
  }
  SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
  return true;
}

void Painter::ApplyBlur(float amount) {
  if (amount <= 0 || outW_ <= 0 || outH_ <= 0) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  std::vector<Uint32> px(static_cast<size_t>(outW_) * outH_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), outW_ * 4) == 0) {
    // Blurred at a quarter of the size and stretched back smoothly: the frame stays cheap enough
    // that a popup's fade keeps its pace (a full-size blur cost most of a frame), and the stretch
    // adds softness of its own. The amount fades the blurred picture over the sharp one.
    constexpr int kDown = 4;
    const int w = (outW_ + kDown - 1) / kDown, h = (outH_ + kDown - 1) / kDown;
    std::vector<Uint32> small(static_cast<size_t>(w) * h), tmp(small.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int sum[4] = {0, 0, 0, 0}, n = 0;
        for (int yy = y * kDown; yy < std::min(outH_, (y + 1) * kDown); ++yy)
          for (int xx = x * kDown; xx < std::min(outW_, (x + 1) * kDown); ++xx, ++n) {
            Uint32 v = px[static_cast<size_t>(yy) * outW_ + xx];
            for (int k = 0; k < 4; ++k) sum[k] += (v >> (k * 8)) & 0xFF;
          }
        Uint32 v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<Uint32>(sum[k] / std::max(1, n)) << (k * 8);
        small[static_cast<size_t>(y) * w + x] = v;
      }
    const int radius = std::max(1, static_cast<int>(std::lround(1.5f * std::max(1.0f, scale_ * 1.5f))));
    // Two box passes each way approximate a gaussian.
    auto pass = [&](const std::vector<Uint32>& src, std::vector<Uint32>& dst, bool horizontal) {
      int n = horizontal ? w : h, lines = horizontal ? h : w;
      for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> size_t {
          i = std::clamp(i, 0, n - 1);
          return horizontal ? static_cast<size_t>(line) * w + i : static_cast<size_t>(i) * w + line;
        };
        int sum[4] = {0, 0, 0, 0};
        for (int i = -radius; i <= radius; ++i)
          for (int k = 0; k < 4; ++k) sum[k] += (src[at(i)] >> (k * 8)) & 0xFF;
        int count = 2 * radius + 1;
        for (int i = 0; i < n; ++i) {
          Uint32 v = 0;
          for (int k = 0; k < 4; ++k) v |= static_cast<Uint32>(sum[k] / count) << (k * 8);
          dst[at(i)] = v;
          for (int k = 0; k < 4; ++k)
            sum[k] += static_cast<int>((src[at(i + radius + 1)] >> (k * 8)) & 0xFF) -
                      static_cast<int>((src[at(i - radius)] >> (k * 8)) & 0xFF);
        }
      }
    };
    for (int round = 0; round < 2; ++round) {
      pass(small, tmp, true);
      pass(tmp, small, false);
    }
    for (Uint32& v : small) v |= 0xFF000000u;  // opaque; the amount goes in as the alpha modulation
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) {
      SDL_UpdateTexture(t, nullptr, small.data(), w * 4);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(255 * Clamp01(amount))));
      SDL_Rect dst{0, 0, w * kDown, h * kDown};
      SDL_RenderCopy(renderer_, t, nullptr, &dst);
      SDL_DestroyTexture(t);
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, static_cast<Uint8>(std::lround(70 * Clamp01(amount))));
  SDL_RenderFillRect(renderer_, nullptr);
}

void Painter::DrawFrame() { Draw(ui::BuildDrawList()); }

bool Painter::DrawFrameIfChanged() {
  std::vector<ui::DrawItem> items = ui::BuildDrawList();
  float blur = ui::UI::blurEnabled() ? ui::UI::blur() : 0;
  uint64_t signature = FrameSignature(items, blur, outW_, outH_);
  if (haveLast_ && signature == lastSignature_) return false;
  Draw(items);
  haveLast_ = true;
  lastSignature_ = signature;
  return true;
}

void Painter::Draw(const std::vector<ui::DrawItem>& items) {
  ++framesDrawn_;
  if (steadySizes_.size() > 4096) steadySizes_.clear();  // widgets come and go; a bound on the bookkeeping
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color lb = ToSdl(letterbox);
  SDL_SetRenderDrawColor(renderer_, lb.r, lb.g, lb.b, 255);
  SDL_RenderClear(renderer_);
  SDL_Color bg = ToSdl(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_FPoint a = ToPixel({-ui::UI::kDesignWidth / 2, ui::UI::kDesignHeight / 2});
  SDL_FRect area{a.x, a.y, ui::UI::kDesignWidth * scale_, ui::UI::kDesignHeight * scale_};
  SDL_RenderFillRectF(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  bool blurDue = ui::UI::blurEnabled() && ui::UI::blur() > 0;
  for (const ui::DrawItem& d : items) {
    if (!d.widget || d.alpha <= 0.001f) continue;
    if (blurDue && d.panelDepth >= ui::UI::blurAboveDepth) {
      ApplyBlur(ui::UI::blur());
      blurDue = false;
    }
    if (auto* l = GameObject::As<const ui::Label>(d.widget); l && l->overflow() == ui::Label::Overflow::ClampContent) {
      ui::Rect r = l->worldRect();
      SetClip(true, d.clipped ? d.clip.Intersect(r) : r);
    } else {
      SetClip(d.clipped, d.clip);
    }
    // d.alpha includes the widget's own alpha, which its colour carries too.
    float inherited = d.alpha / std::max(0.0001f, d.widget->alpha());
    if (auto* l = GameObject::As<const ui::Label>(d.widget)) DrawLabel(*l, inherited);
    else if (auto* s = GameObject::As<const ui::Sprite>(d.widget)) DrawShape(*s, Theme::Get(s->spriteName()), s->color(), inherited);
    else if (auto* t = GameObject::As<const ui::Texture>(d.widget)) DrawShape(*t, Theme::Get(t->textureName()), t->color(), inherited);
    else if (auto* p = GameObject::As<const ui::ParticleEffect>(d.widget)) DrawParticles(*p, d.alpha);
  }
  if (blurDue) ApplyBlur(ui::UI::blur());
  DrawGui();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::DrawText(const std::string& text, const ui::Rect& r, int fontSize, Color color, int alignment) {
  if (!fonts_ || !fonts_->ok() || text.empty()) return;
  int px = std::max(4, static_cast<int>(std::lround(fontSize * scale_)));
  float lineH = static_cast<float>(fonts_->LineHeight(px));
  SDL_FPoint topLeft = ToPixel({r.xMin, r.yMax});
  SDL_FPoint bottomRight = ToPixel({r.xMax, r.yMin});
  SDL_Color c = ToSdl(color);
  size_t start = 0;
  int line = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i != text.size() && text[i] != '\n') continue;
    std::string piece = text.substr(start, i - start);
    start = i + 1;
    int tw = 0, th = 0;
    SDL_Texture* tex = fonts_->Line(renderer_, piece, px, tw, th);
    float y = topLeft.y + line++ * lineH;
    if (!tex) continue;
    float x = topLeft.x;
    if (alignment == 1) x = (topLeft.x + bottomRight.x - tw) * 0.5f;
    if (alignment == 2) x = bottomRight.x - tw;
    // A single line sits in the middle of a taller rectangle (buttons, rows).
    if (text.find('\n') == std::string::npos) y = (topLeft.y + bottomRight.y - th) * 0.5f;
    SDL_FRect dst{x, y, static_cast<float>(tw), static_cast<float>(th)};
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
  }
}

void Painter::DrawGui() {
  for (const ui::Gui::Command& cmd : ui::Gui::commands()) {
    SetClip(cmd.clipped, cmd.clip);
    if (cmd.kind == ui::Gui::Command::Kind::Box) {
      SDL_FPoint a = ToPixel({cmd.rect.xMin, cmd.rect.yMax});
      SDL_FPoint b = ToPixel({cmd.rect.xMax, cmd.rect.yMin});
      SDL_Color c = ToSdl(cmd.fill);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_FRect fr{a.x, a.y, b.x - a.x, b.y - a.y};
      SDL_RenderFillRectF(renderer_, &fr);
    } else {
      int align = cmd.style.alignment == ui::Label::Alignment::Left ? 0 : cmd.style.alignment == ui::Label::Alignment::Center ? 1 : 2;
      DrawText(cmd.text, cmd.rect, cmd.style.fontSize, cmd.style.textColor, align);
    }
  }
}

}  // namespace engine::render
