/*
 * Turns lines of UTF-8 text into white textures, using several font faces so that a character
 * absent from one can come from another. The constructor opens each face at the probe size and
 * keeps those that work, in the order given. Line and MeasureLine both split the text with Runs,
 * then get each run's face at the wanted size from Open. Line also joins the rendered runs into
 * one texture and caches it for a single renderer, dropping the least recently used. Fonts and
 * textures stay owned by this class.
 */
#include "engine/render/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine::render {

namespace {
// Counts line textures of all sizes together, not per size.
constexpr size_t kCacheLimit = 400;
constexpr size_t kOpenSizesPerFace = 12;
constexpr int kProbeSize = 24;  // the size glyph coverage is asked at

// True when every code point of the sample has a glyph in the face and the rendered line
// has pixels that show.
bool DrawsVisibly(TTF_Font* font, const std::string& utf8) {
  for (char32_t cp : text::ToU32(utf8))
    if (!TTF_GlyphIsProvided32(font, cp)) return false;
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!line) return false;
  bool seen = false;
  if (SDL_LockSurface(line) == 0) {
    for (int y = 0; y < line->h && !seen; ++y) {
      // Blended rendering gives 32-bit pixels, hence the Uint32 row; pitch is in bytes, so the
      // offset is added before the cast.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line->pixels) + static_cast<size_t>(y) * line->pitch);
      for (int x = 0; x < line->w && !seen; ++x) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(row[x], line->format, &r, &g, &b, &a);
        seen = a > 0;
      }
    }
    SDL_UnlockSurface(line);
  }
  SDL_FreeSurface(line);
  return seen;
}

}  // namespace

FontSet::FontSet(std::vector<std::string> arabicFaces, std::vector<std::string> latinFaces, std::string sample) {
  // An early return leaves faces_ empty, the state in which measuring falls back to estimates and
  // Line returns null.
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("render: SDL_ttf failed to start: ") + TTF_GetError());
    return;
  }
  // Labels hold display-ordered text: lay every run out left to right, never reorder.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
  TTF_SetDirection(4 /* HB_DIRECTION_LTR */);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
  auto add = [this, &sample](const std::string& path, bool latin) {
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 24);
    if (!probe) {
      Log::Error("render: the font " + path + " cannot be opened (" + TTF_GetError() + "); the next face is used");
      return;
    }
    // A face that opens may still be cut short: it must draw the sample, or it is passed over.
    if (!latin && !sample.empty() && !DrawsVisibly(probe, sample)) {
      Log::Error("render: the font " + path + " does not draw Persian text (a damaged file?); the next face is used");
      TTF_CloseFont(probe);
      return;
    }
    Face f{path, latin, {}, {}};
    // The probe font is handed to the face as its first open size, so Runs finds it there without
    // opening the file again.
    f.sizes[24] = probe;
    faces_.push_back(std::move(f));
  };
  for (auto& p : arabicFaces) add(p, false);
  for (auto& p : latinFaces) add(p, true);
  if (faces_.empty()) Log::Error("render: no font could be opened; labels will not be drawn");
}

std::vector<std::string> FontSet::Faces() const {
  std::vector<std::string> out;
  for (const Face& f : faces_) out.push_back(f.path);
  return out;
}

FontSet::~FontSet() {
  ClearCache();
  for (Face& f : faces_)
    for (auto& [size, font] : f.sizes) TTF_CloseFont(font);
}

// Textures belong to their renderer and go with it, so this has to run while that renderer still
// exists. Pointers returned earlier by Line are dead afterwards.
void FontSet::ClearCache() {
  for (auto& [key, c] : cache_) SDL_DestroyTexture(c.texture);
  cache_.clear();
  lru_.clear();
}

// The returned font stays owned by the face. Unless it has the probe size, a later call for the
// same face may close it, so use it at once and do not store it.
TTF_Font* FontSet::Open(int face, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 400);
  Face& f = faces_[face];
  // A running count serves as the clock: the smallest value marks the size unused for longest.
  f.lastUse[pixelSize] = ++opens_;
  auto it = f.sizes.find(pixelSize);
  if (it != f.sizes.end()) return it->second;
  // Each open size keeps its own glyph and shaping tables (some hundreds of kilobytes), and a
  // label whose scale tweens asks for a new size every frame: the sizes not asked for longest
  // are closed. The probe size stays (Runs holds it across calls for other faces).
  while (f.sizes.size() >= kOpenSizesPerFace) {
    int oldest = -1;
    for (auto& [size, font] : f.sizes)
      if (size != kProbeSize && (oldest < 0 || f.lastUse[size] < f.lastUse[oldest])) oldest = size;
    if (oldest < 0) break;
    TTF_CloseFont(f.sizes[oldest]);
    f.sizes.erase(oldest);
    f.lastUse.erase(oldest);
  }
  TTF_Font* font = TTF_OpenFont(f.path.c_str(), pixelSize);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so the file is not tried again while that entry lasts.
  f.sizes[pixelSize] = font;
  return font;
}

// Splits text into stretches drawn by one face, keeping the order. With an Arabic face 0 and a
// Latin face 1 that both have the glyphs, a Persian word followed by " 12" gives two runs: the
// word in face 0, then " 12" in face 1. Needs at least one face; the callers check that first.
std::vector<FontSet::Run> FontSet::Runs(const std::string& utf8) {
  std::vector<Run> runs;
  TTF_Font* probeCache[16] = {};
  auto probe = [&](int i) {
    if (i < 16 && probeCache[i]) return probeCache[i];
    TTF_Font* f = Open(i, kProbeSize);
    if (i < 16) probeCache[i] = f;
    return f;
  };
  for (char32_t cp : text::ToU32(utf8)) {
    // Below the Hebrew block lie Latin, Greek, Cyrillic, ASCII digits and the space; these try the
    // Latin faces first, everything else the others.
    bool latinFirst = cp < 0x0590;
    int chosen = -1;
    for (int pass = 0; pass < 2 && chosen < 0; ++pass)
      for (int i = 0; i < static_cast<int>(faces_.size()); ++i) {
        // Pass 0 looks only at faces of the preferred kind, pass 1 only at the rest.
        if ((faces_[i].latin == latinFirst) != (pass == 0)) continue;
        TTF_Font* f = probe(i);
        if (f && TTF_GlyphIsProvided32(f, cp)) {
          chosen = i;
          break;
        }
      }
    if (chosen < 0) chosen = 0;  // drawn as the first face's missing-glyph box
    std::string piece = text::ToUtf8(std::u32string(1, cp));
    if (!runs.empty() && runs.back().face == chosen) runs.back().text += piece;
    else runs.push_back({chosen, piece});
  }
  return runs;
}

// Takes the tallest face whatever the text, so lines of one size get equal height even when their
// scripts differ.
int FontSet::LineHeight(int pixelSize) {
  if (faces_.empty()) return pixelSize;
  int h = 0;
  for (int i = 0; i < static_cast<int>(faces_.size()); ++i)
    if (TTF_Font* f = Open(i, pixelSize)) h = std::max(h, TTF_FontHeight(f));
  return h > 0 ? h : pixelSize;
}

Vec2 FontSet::MeasureLine(const std::string& utf8, int pixelSize) {
  // With no face the width is estimated: 4 code points at size 20 give 44 by 25.
  if (faces_.empty()) return {utf8.empty() ? 0 : 0.55f * pixelSize * text::CodePointCount(utf8), 1.25f * pixelSize};
  int total = 0;
  for (const Run& r : Runs(utf8)) {
    int w = 0, h = 0;
    if (TTF_Font* f = Open(r.face, pixelSize); f && TTF_SizeUTF8(f, r.text.c_str(), &w, &h) == 0) total += w;
  }
  return {static_cast<float>(total), static_cast<float>(LineHeight(pixelSize))};
}

// The texture belongs to the cache and may be destroyed by a later call, so ask for it again at
// each draw. Null with zero w and h means there is nothing to draw.
SDL_Texture* FontSet::Line(SDL_Renderer* renderer, const std::string& utf8, int pixelSize, int& w, int& h) {
  w = h = 0;
  if (faces_.empty() || utf8.empty()) return nullptr;
  if (cacheRenderer_ != renderer) {
    ClearCache();
    cacheRenderer_ = renderer;
  }
  std::string key = std::to_string(pixelSize) + "|" + utf8;
  if (auto it = cache_.find(key); it != cache_.end()) {
    // Moves the key to the front without copying it; splice keeps the iterator held in the cache
    // entry valid.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  std::vector<SDL_Surface*> parts;
  int width = 0, height = LineHeight(pixelSize);
  for (const Run& r : Runs(utf8)) {
    TTF_Font* f = Open(r.face, pixelSize);
    if (!f) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) continue;
    parts.push_back(s);
    width += s->w;
    height = std::max(height, s->h);
  }
  if (parts.empty() || width == 0) {
    for (auto* s : parts) SDL_FreeSurface(s);
    return nullptr;
  }
  SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
  int x = 0;
  for (auto* s : parts) {
    // Copies pixels with their alpha as they are, instead of blending them into the transparent
    // line.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    // Shorter runs are centred: a run 30 high in a line of 40 starts at y = 5.
    SDL_Rect dst{x, (height - s->h) / 2, s->w, s->h};
    SDL_BlitSurface(s, nullptr, line, &dst);
    x += s->w;
    SDL_FreeSurface(s);
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, line);
  SDL_FreeSurface(line);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // Makes room before inserting; lru_ and cache_ must hold the same keys, so both lose the entry
  // together.
  while (cache_.size() >= kCacheLimit) {
    auto last = cache_.find(lru_.back());
    SDL_DestroyTexture(last->second.texture);
    cache_.erase(last);
    lru_.pop_back();
  }
  lru_.push_front(key);
  cache_[key] = {tex, width, height, lru_.begin()};
  w = width;
  h = height;
  return tex;
}

}  // namespace engine::render
