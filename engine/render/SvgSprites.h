// Vector sprites: SVG files (SDL2_image's SVG support) rasterised at the pixel size they are
// drawn and kept as textures keyed by file, size and greying, so art stays crisp at every window
// size. Only the window front-end rasterises; headless runs never reach this, and SDL2_image
// itself is opened on the first use.
//
// The file's root element must carry a viewBox; the picture is stretched to the size asked for
// (the root's width/height are replaced and its aspect ratio let go), so a sprite fills its
// widget as the drawn shapes do. A file that is missing or does not parse is logged once and
// reported as nothing, so the caller draws its fallback.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::render {

class SvgSprites {
 public:
  explicit SvgSprites(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SvgSprites();
  SvgSprites(const SvgSprites&) = delete;
  SvgSprites& operator=(const SvgSprites&) = delete;

  // The texture of a file (a resource name, "UI/Art/coin.svg") at w x h pixels, greyed by `grey` (0..1); null
  // when the file cannot be used. Owned by the cache; valid until the next Get.
  SDL_Texture* Get(const std::string& file, int w, int h, float grey, SDL_Color tint = kUntinted);
  // A sliced picture at w x h: the file rasterised at baseW x baseH, its edges of edgeX / edgeY
  // pixels kept at that size and its middle bands stretched, composed into one texture (drawn in
  // one piece, so no seam shows where the parts meet).
  SDL_Texture* GetSliced(const std::string& file, int w, int h, int baseW, int baseH, int edgeX, int edgeY, float grey,
                         SDL_Color tint = kUntinted);
  // No tint. A tint other than this multiplies the picture's pixels (colour and alpha), so a
  // sprite that keeps one colour is drawn without per-pixel modulation.
  static constexpr SDL_Color kUntinted{255, 255, 255, 255};
  // The file's text as read (null when unusable; logged once).
  const std::string* TextOf(const std::string& file) { return failed_.count(file) ? nullptr : Text(file); }
  // Pixels rasterised and kept, for tests and the memory budget.
  size_t cachedBytes() const { return bytes_; }
  size_t cachedCount() const { return cache_.size(); }
  // True for a texture of this cache whose every pixel is opaque (it may be drawn unblended).
  bool IsOpaque(SDL_Texture* t) const { return opaque_.count(t) > 0; }
  void Clear();

  // Reads a file by its resource name; false when it is missing or empty.
  static bool ReadFile(const std::string& file, std::string& text);
  // The viewBox's width and height of SVG text; false when the root has none.
  static bool ViewBoxSize(const std::string& svg, float& w, float& h);
  // The file's text with its root element sized w x h and stretched to fit; empty when the
  // text has no <svg ...> root element with a viewBox.
  static std::string Sized(const std::string& svg, int w, int h);
  // Why SVG text is too big to rasterise (its bytes or its shapes); empty when it is not.
  static std::string OverBudget(const std::string& svg);
  // Rasterises SVG text at w x h (RGBA, caller frees); null with the reason in *error.
  static SDL_Surface* Rasterise(const std::string& svg, int w, int h, std::string* error = nullptr);
  // A size as it is rasterised: exact for small sprites, in steps of about 3% above 64 px, so a
  // sprite whose scale is tweening does not rasterise a new picture every frame.
  static int Quantise(float pixels);
  // Starts rasterising a file at each of `sizes` (in that order) on a worker thread, so the frame
  // that first draws it at one of them takes the pixels instead of rasterising them itself (a
  // full-window picture costs tens of milliseconds). Any thread; unclaimed pixels are kept until
  // the process ends.
  static void Prefetch(const std::string& file, const std::vector<std::pair<int, int>>& sizes);
  // Whether the picture Get would return is kept already or being rasterised ahead.
  bool Ready(const std::string& file, int w, int h, float grey, SDL_Color tint = kUntinted) const;
  // How many prefetched pictures a cache has taken so far (tests).
  static int prefetchedTaken();

 private:
  using Key = std::tuple<std::string, int, int, int, int, int, int, int, uint32_t>;
  static Key KeyOf(const std::string& file, int w, int h, int baseW, int baseH, int edgeX, int edgeY, float grey,
                   SDL_Color tint);
  struct Entry {
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    std::list<Key>::iterator lru;
  };
  const std::string* Text(const std::string& file);
  SDL_Texture* Make(const Key& key);

  SDL_Renderer* renderer_;
  std::map<std::string, std::string> texts_;  // file contents read so far ("": unusable)

  std::set<std::string> failed_;              // files reported broken (once each)
  std::map<Key, Entry> cache_;
  std::set<SDL_Texture*> opaque_;
  std::list<Key> lru_;
  size_t bytes_ = 0;
};

}  // namespace engine::render
