/*
 * Turns SVG files into SDL textures and caches them within a byte budget. A request reaches
 * GetSliced, which normalises it with KeyOf and on a miss calls Make to take prefetched pixels or
 * rasterise, then slice, desaturate, tint and upload. Prefetch does only the rasterising on worker
 * threads; its surfaces pass through one mutex-guarded store shared by all instances, while the
 * texture cache is used without a lock. Returned textures stay owned by the cache, so a later miss
 * or Clear may destroy one.
 */
#include "engine/render/SvgSprites.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cctype>
#include <cmath>
#include <fstream>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::render {

namespace {
// Rasterised pictures kept at most; the oldest used go first. A full-window background at a
// large window is some 8 MB, so a few sizes of every screen's art fit.
constexpr size_t kBudgetBytes = 32u << 20;
// Longest side in pixels: Quantise and KeyOf clamp to it, Rasterise refuses anything beyond.
constexpr int kMaxSide = 4096;
// A picture above these is refused before it reaches the rasteriser, which would hold the
// frame (and the window's close) for as long as it takes. The game's art is a few kilobytes
// and a hundred shapes.
constexpr size_t kMaxFileBytes = 1u << 20;
constexpr size_t kMaxElements = 5000;

struct Attribute {
  std::string_view name;
  size_t start = 0;  // of the whole attribute (its name), within the tag
  size_t end = 0;    // one past its closing quote
  std::string_view value;
};

// The attributes of one tag's text ("<svg a="1" b='2'"), read in one pass without
// backtracking; a value without its closing quote ends the list.
std::vector<Attribute> AttributesOf(std::string_view tag) {
  std::vector<Attribute> out;
  size_t i = tag.find_first_of(" \t\r\n");
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i != std::string_view::npos && i < tag.size()) {
    while (i < tag.size() && space(tag[i])) ++i;
    const size_t nameStart = i;
    while (i < tag.size() && !space(tag[i]) && tag[i] != '=' && tag[i] != '/') ++i;
    // An empty name means the tag's closing slash or the end of the text; stopping keeps the loop
    // from running in place.
    if (i == nameStart) break;
    Attribute a;
    a.name = tag.substr(nameStart, i - nameStart);
    a.start = nameStart;
    while (i < tag.size() && space(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') {
      a.end = i;
      out.push_back(a);
      continue;
    }
    ++i;
    while (i < tag.size() && space(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) break;
    const char quote = tag[i];
    const size_t close = tag.find(quote, i + 1);
    if (close == std::string_view::npos) break;
    a.value = tag.substr(i + 1, close - i - 1);
    a.end = close + 1;
    out.push_back(a);
    i = close + 1;
  }
  return out;
}

// Up to four numbers of a viewBox value, separated by blanks or commas.
bool FourNumbers(std::string_view value, float out[4]) {
  std::string text(value);
  const char* p = text.c_str();
  for (int n = 0; n < 4; ++n) {
    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    char* end = nullptr;
    out[n] = std::strtof(p, &end);
    // strtof leaves end at p when it finds no number, so fewer than four numbers fail; text after
    // the fourth is ignored.
    if (end == p || !std::isfinite(out[n])) return false;
    p = end;
  }
  return true;
}

// SDL2_image is opened when the first picture is rasterised, not linked: a headless run (or a
// machine without it) never loads it, and without it the theme's shapes are drawn.
using LoadSized = SDL_Surface* (*)(SDL_RWops*, int, int);
// The static is initialised once even when several workers arrive together, so the library is
// opened, and its absence logged, a single time.
LoadSized SvgLoader(std::string* error) {
  static LoadSized load = [] {
    void* lib = SDL_LoadObject("libSDL2_image-2.0.so.0");
    LoadSized fn = lib ? reinterpret_cast<LoadSized>(SDL_LoadFunction(lib, "IMG_LoadSizedSVG_RW")) : nullptr;
    if (!fn) Log::Error(std::string("render: no SVG support (SDL2_image 2.6, libsdl2-image): ") + SDL_GetError());
    return fn;
  }();
  if (!load && error) *error = "SDL2_image is not available";
  return load;
}

// Moves each colour channel towards the pixel's weighted brightness and leaves alpha alone. At
// amount 0.5, (200, 0, 0) has brightness 60 and becomes (130, 30, 30).
void Desaturate(SDL_Surface* s, float amount) {
  if (amount <= 0 || SDL_LockSurface(s) != 0) return;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      float l = 0.3f * r + 0.59f * g + 0.11f * b;
      auto mix = [&](Uint8 c) { return static_cast<Uint8>(std::lround(c + (l - c) * amount)); };
      row[x] = SDL_MapRGBA(s->format, mix(r), mix(g), mix(b), a);
    }
  }
  SDL_UnlockSurface(s);
}

// Pictures rasterised ahead of their first frame by Prefetch's workers, keyed by file and size.
struct Prefetched {
  std::mutex mutex;
  std::condition_variable done;
  std::map<std::tuple<std::string, int, int>, SDL_Surface*> ready;
  std::set<std::tuple<std::string, int, int>> pending;
  std::vector<std::thread> workers;
  int taken = 0;
  ~Prefetched() {
    for (auto& t : workers)
      if (t.joinable()) t.join();
    for (auto& [key, surface] : ready) SDL_FreeSurface(surface);
  }
};

Prefetched& Ahead() {
  static Prefetched p;
  return p;
}

// The prefetched pixels of a file at w x h, waiting for a worker still at them; null when none
// were asked for (or they could not be made: the caller rasterises and reports it).
SDL_Surface* TakePrefetched(const std::string& file, int w, int h) {
  Prefetched& p = Ahead();
  const auto key = std::make_tuple(file, w, h);
  std::unique_lock<std::mutex> lock(p.mutex);
  // The wait releases the mutex, which the worker needs to file its result; a key that was never
  // requested passes straight through.
  p.done.wait(lock, [&] { return !p.pending.count(key); });
  auto it = p.ready.find(key);
  if (it == p.ready.end()) return nullptr;
  SDL_Surface* s = it->second;
  p.ready.erase(it);
  ++p.taken;
  return s;
}
}  // namespace

// Starts one worker for the sizes not yet pending or ready. Keys enter pending before the thread
// starts, so a request made right afterwards waits for them, and a size listed twice is made once.
void SvgSprites::Prefetch(const std::string& file, const std::vector<std::pair<int, int>>& sizes) {
  Prefetched& p = Ahead();
  std::lock_guard<std::mutex> lock(p.mutex);
  std::vector<std::pair<int, int>> todo;
  for (auto [w, h] : sizes) {
    const auto key = std::make_tuple(file, w, h);
    if (p.pending.count(key) || p.ready.count(key)) continue;
    p.pending.insert(key);
    todo.emplace_back(w, h);
  }
  if (todo.empty()) return;
  p.workers.emplace_back([file, todo] {
    std::string text;
    const bool read = ReadFile(file, text);
    for (auto [w, h] : todo) {
      SDL_Surface* s = read ? Rasterise(text, w, h) : nullptr;
      Prefetched& q = Ahead();
      {
        // Leaving pending and entering ready happen under one lock, so a waiter cannot miss a
        // finished surface. On failure the key only leaves pending, which lets the waiter go on
        // and rasterise for itself.
        std::lock_guard<std::mutex> lock(q.mutex);
        q.pending.erase(std::make_tuple(file, w, h));
        if (s) q.ready[std::make_tuple(file, w, h)] = s;
      }
      q.done.notify_all();
    }
  });
}

// Also true while a worker is still busy with the pixels, in which case Get waits for it.
// Prefetched pixels are looked up by file and size alone, since Make applies grey and tint later.
bool SvgSprites::Ready(const std::string& file, int w, int h, float grey, SDL_Color tint) const {
  if (cache_.count(KeyOf(file, w, h, w, h, 0, 0, grey, tint))) return true;
  Prefetched& p = Ahead();
  const auto key = std::make_tuple(file, w, h);
  std::lock_guard<std::mutex> lock(p.mutex);
  return p.pending.count(key) || p.ready.count(key);
}

int SvgSprites::prefetchedTaken() {
  std::lock_guard<std::mutex> lock(Ahead().mutex);
  return Ahead().taken;
}

SvgSprites::~SvgSprites() { Clear(); }

// Keeps the file texts and the record of failed files, so later requests rasterise again without
// rereading.
void SvgSprites::Clear() {
  for (auto& [key, e] : cache_) SDL_DestroyTexture(e.texture);
  cache_.clear();
  opaque_.clear();
  lru_.clear();
  bytes_ = 0;
}

// Rounds up so that nearby sizes share one picture: 300 finds a step of 8 and gives 304. Sizes up
// to 64 stay exact, with 1 as the least. The 0.01 absorbs float error, so 100.004 gives 100.
int SvgSprites::Quantise(float pixels) {
  int px = static_cast<int>(std::ceil(pixels - 0.01f));
  if (px <= 64) return std::max(1, px);
  // Steps of 1/32 of the power of two below: 2 px from 64, 4 px from 128, 8 px from 256...
  int step = 1;
  while ((step << 6) <= px) step <<= 1;
  return std::min(kMaxSide, (px + step - 1) / step * step);
}

// The first viewBox in the root tag decides, and its two origin numbers are ignored. On a false
// result w and h may already be overwritten, as with a zero width.
bool SvgSprites::ViewBoxSize(const std::string& svg, float& w, float& h) {
  size_t open = svg.find("<svg");
  size_t close = open == std::string::npos ? open : svg.find('>', open);
  if (close == std::string::npos) return false;
  const std::string_view root = std::string_view(svg).substr(open, close - open);
  for (const auto& a : AttributesOf(root)) {
    if (a.name != "viewBox") continue;
    float box[4];
    if (!FourNumbers(a.value, box)) return false;
    w = box[2];
    h = box[3];
    return w > 0 && h > 0;
  }
  return false;
}

// Gives the reason for a refusal, or an empty string when the text is acceptable. Only an opening
// bracket followed by a letter counts, so closing tags, comments and declarations do not.
std::string SvgSprites::OverBudget(const std::string& svg) {
  if (svg.size() > kMaxFileBytes)
    return std::to_string(svg.size()) + " bytes, more than " + std::to_string(kMaxFileBytes);
  size_t elements = 0;
  for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    if (at + 1 < svg.size() && std::isalpha(static_cast<unsigned char>(svg[at + 1])) && ++elements > kMaxElements)
      return "more than " + std::to_string(kMaxElements) + " shapes";
  }
  return {};
}

// A root with width 10 and viewBox 0 0 20 20, asked for at 40 x 30, loses its width, keeps the
// viewBox and gains width 40, height 30 and no aspect keeping, so the drawing stretches to fill
// both sides. Empty when there is no usable root.
std::string SvgSprites::Sized(const std::string& svg, int w, int h) {
  size_t open = svg.find("<svg");
  if (open == std::string::npos) return {};
  size_t close = svg.find('>', open);
  if (close == std::string::npos) return {};
  float vw = 0, vh = 0;
  if (!ViewBoxSize(svg, vw, vh)) return {};
  // The root's own size and aspect handling give way to the size asked for.
  const std::string tag = svg.substr(open, close - open);
  std::string root;
  size_t kept = 0;
  for (const auto& a : AttributesOf(tag)) {
    if (a.name != "width" && a.name != "height" && a.name != "preserveAspectRatio") continue;
    size_t from = a.start;
    while (from > kept && std::isspace(static_cast<unsigned char>(tag[from - 1]))) --from;
    root.append(tag, kept, from - kept);
    kept = a.end;
  }
  root.append(tag, kept, std::string::npos);
  // The slash of a self-closing root must come last, so it is taken off before the new attributes
  // and put back after them.
  bool selfClosing = !root.empty() && root.back() == '/';
  if (selfClosing) root.pop_back();
  root += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" preserveAspectRatio=\"none\"";
  if (selfClosing) root += '/';
  return svg.substr(0, open) + root + svg.substr(close);
}

// Touches no member, which lets Prefetch's workers call it. The caller owns the returned surface.
SDL_Surface* SvgSprites::Rasterise(const std::string& svg, int w, int h, std::string* error) {
  auto fail = [&](const std::string& why) -> SDL_Surface* {
    if (error) *error = why;
    return nullptr;
  };
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return fail("size out of range");
  if (std::string over = OverBudget(svg); !over.empty()) return fail("too large to draw: " + over);
  std::string sized = Sized(svg, w, h);
  if (sized.empty()) return fail("no <svg> root element with a viewBox");
  LoadSized load = SvgLoader(error);
  if (!load) return nullptr;
  // The stream reads the string in place without copying, so it must live until the load is over.
  SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
  if (!rw) return fail(SDL_GetError());
  SDL_Surface* s = load(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return fail(SDL_GetError());  // SDL2_image reports through SDL's error
  return s;
}

bool SvgSprites::ReadFile(const std::string& file, std::string& text) {
  std::string path = Resources::PathOf(file);
  std::ifstream in(path, std::ios::binary);
  if (path.empty() || !in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return !text.empty();
}

// An unreadable or empty file is stored as an empty text, so later calls return null without
// touching the disk.
const std::string* SvgSprites::Text(const std::string& file) {
  auto it = texts_.find(file);
  if (it == texts_.end()) {
    std::string text;
    if (!ReadFile(file, text)) {
      text.clear();
      if (failed_.insert(file).second) Log::Error("render: cannot read sprite file " + file + "; drawn as its shape");
    }
    it = texts_.emplace(file, std::move(text)).first;
  }
  return it->second.empty() ? nullptr : &it->second;
}

SDL_Texture* SvgSprites::Get(const std::string& file, int w, int h, float grey, SDL_Color tint) {
  return GetSliced(file, w, h, w, h, 0, 0, grey, tint);
}

// The picture is rasterised at baseW x baseH, then brought to w x h with borders of edgeX and
// edgeY left unstretched. A hit moves to the front of the list, which keeps it from early
// eviction.
SDL_Texture* SvgSprites::GetSliced(const std::string& file, int w, int h, int baseW, int baseH, int edgeX, int edgeY,
                                   float grey, SDL_Color tint) {
  if (failed_.count(file) || w <= 0 || h <= 0 || baseW <= 0 || baseH <= 0) return nullptr;
  const Key key = KeyOf(file, w, h, baseW, baseH, edgeX, edgeY, grey, tint);
  if (auto it = cache_.find(key); it != cache_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.texture;
  }
  return Make(key);
}

SvgSprites::Key SvgSprites::KeyOf(const std::string& file, int w, int h, int baseW, int baseH, int edgeX, int edgeY,
                                  float grey, SDL_Color tint) {
  w = std::min(w, kMaxSide);
  h = std::min(h, kMaxSide);
  baseW = std::min(baseW, kMaxSide);
  baseH = std::min(baseH, kMaxSide);
  // Without edges there is nothing to slice; forcing the base to the final size lets equal
  // requests share one key and skips the nine-part step.
  if (edgeX <= 0 && edgeY <= 0) baseW = w, baseH = h, edgeX = edgeY = 0;
  // 0.3 becomes step 1, drawn as 0.25, so a gradually changing grey needs at most five pictures
  // for one size and tint.
  int greyStep = static_cast<int>(std::lround(std::clamp(grey, 0.0f, 1.0f) * 4));  // quarters
  const uint32_t packed = (static_cast<uint32_t>(tint.r) << 24) | (static_cast<uint32_t>(tint.g) << 16) |
                          (static_cast<uint32_t>(tint.b) << 8) | tint.a;
  return Key{file, w, h, greyStep, baseW, baseH, edgeX, edgeY, packed};
}

SDL_Texture* SvgSprites::Make(const Key& key) {
  const auto& [file, w, h, greyStep, baseW, baseH, edgeX, edgeY, tint] = key;
  const std::string* text = Text(file);
  if (!text) return nullptr;
  std::string why;
  SDL_Surface* s = TakePrefetched(file, baseW, baseH);
  if (!s) s = Rasterise(*text, baseW, baseH, &why);
  if (!s) {
    // GetSliced refuses this file at every size from now on, which avoids a new attempt and log
    // line each frame.
    failed_.insert(file);
    Log::Error("render: sprite file " + file + " cannot be drawn (" + why + "); drawn as its shape");
    return nullptr;
  }
  if (baseW != w || baseH != h) {
    // Nine parts: corners as they are, edges stretched along themselves, the middle both ways.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
    if (!out) {
      SDL_FreeSurface(s);
      return nullptr;
    }
    // Edges are capped at half of either size so corners cannot overlap. With base 100, width 200
    // and edge 20, columns of 20, 60, 20 become 20, 160, 20; at width 40 the middle is empty and
    // skipped.
    int ex = std::min({edgeX, w / 2, baseW / 2}), ey = std::min({edgeY, h / 2, baseH / 2});
    const int sx[4] = {0, ex, baseW - ex, baseW}, sy[4] = {0, ey, baseH - ey, baseH};
    const int dx[4] = {0, ex, w - ex, w}, dy[4] = {0, ey, h - ey, h};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        SDL_Rect from{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
        SDL_Rect to{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
        if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
        if (from.w == to.w && from.h == to.h) {
          // With blending off, alpha is copied as it is instead of being mixed with the empty
          // target.
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
          SDL_BlitSurface(s, &from, out, &to);
        } else {
          SDL_SoftStretchLinear(s, &from, out, &to);
        }
      }
    SDL_FreeSurface(s);
    s = out;
  }
  // Grey comes before tint, so the tint's colour survives on a desaturated picture.
  Desaturate(s, greyStep / 4.0f);
  const SDL_PixelFormat* f = s->format;
  // Zero losses mean full 8-bit channels, which the tables and shifts assume; other formats take
  // the general branch below, with the same rounding.
  if (tint != 0xFFFFFFFFu && f->BytesPerPixel == 4 && f->Amask && !f->Rloss && !f->Gloss && !f->Bloss && !f->Aloss &&
      !SDL_MUSTLOCK(s)) {
    // Eight bits a channel: each channel through a table of its products (a full-window
    // picture is a third of a million pixels, tinted on the way to the first frame).
    Uint8 scaled[4][256];
    const Uint32 by[4] = {tint >> 24, (tint >> 16) & 0xFF, (tint >> 8) & 0xFF, tint & 0xFF};
    for (int k = 0; k < 4; ++k)
      for (Uint32 c = 0; c < 256; ++c) scaled[k][c] = static_cast<Uint8>((c * by[k] + 127) / 255);
    const Uint32 shifts[4] = {f->Rshift, f->Gshift, f->Bshift, f->Ashift};
    for (int y = 0; y < s->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        Uint32 out = 0;
        for (int k = 0; k < 4; ++k) out |= static_cast<Uint32>(scaled[k][(row[x] >> shifts[k]) & 0xFF]) << shifts[k];
        row[x] = out;
      }
    }
  } else if (tint != 0xFFFFFFFFu) {
    const Uint32 tr = tint >> 24, tg = (tint >> 16) & 0xFF, tb = (tint >> 8) & 0xFF, ta = tint & 0xFF;
    for (int y = 0; y < s->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
        row[x] = SDL_MapRGBA(s->format, static_cast<Uint8>((r * tr + 127) / 255), static_cast<Uint8>((g * tg + 127) / 255),
                             static_cast<Uint8>((b * tb + 127) / 255), static_cast<Uint8>((a * ta + 127) / 255));
      }
    }
  }
  // Tested after tinting, since a tint alpha below 255 makes a solid picture translucent. One
  // pixel short of full alpha ends the scan.
  bool opaque = s->format->BytesPerPixel == 4 && s->format->Amask != 0 && !SDL_MUSTLOCK(s);
  for (int y = 0; opaque && y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    for (int x = 0; opaque && x < s->w; ++x) opaque = (row[x] & s->format->Amask) == s->format->Amask;
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!t) {
    // Not the file's fault (the renderer ran out): tried again at the next frame.
    Log::Warning(std::string("render: no texture for ") + file + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  size_t bytes = static_cast<size_t>(w) * h * 4;
  // Room is made before the new entry goes in. A picture above the whole budget, such as 4096 x
  // 4096 at 64 MB, empties the cache and is still kept.
  while (!lru_.empty() && bytes_ + bytes > kBudgetBytes) {
    auto old = cache_.find(lru_.back());
    bytes_ -= old->second.bytes;
    // Forgotten along with the texture, as a later one could get the same address and pass for
    // opaque.
    opaque_.erase(old->second.texture);
    SDL_DestroyTexture(old->second.texture);
    cache_.erase(old);
    lru_.pop_back();
  }
  lru_.push_front(key);
  cache_[key] = Entry{t, bytes, lru_.begin()};
  if (opaque) opaque_.insert(t);
  bytes_ += bytes;
  return t;
}

}  // namespace engine::render
