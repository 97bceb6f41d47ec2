// The fonts of the window front-end: a Persian face (covering the Arabic presentation forms)
// and Latin fallbacks, opened at each pixel size on demand. Text is drawn code point by code
// point from left to right, each run in the first face that has its glyphs; rendered lines are
// cached as textures.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

class FontSet {
 public:
  // Face files in order of preference for Arabic script; Latin text prefers latinFaces. An
  // Arabic-script face that cannot draw `sample` (shaped text; empty: no check) is passed over.
  FontSet(std::vector<std::string> arabicFaces, std::vector<std::string> latinFaces, std::string sample = kPersianSample);
  // "سلام" in its shaped letter forms.
  static constexpr const char* kPersianSample = "\uFEB3\uFEE0\uFE8E\uFEE1";
  // The faces in use, in order of preference.
  std::vector<std::string> Faces() const;
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // False when no face could be opened (text is then not drawn).
  bool ok() const { return !faces_.empty(); }
  // Width and line height in pixels of one line at a pixel size.
  Vec2 MeasureLine(const std::string& utf8, int pixelSize);
  int LineHeight(int pixelSize);
  // A white texture of one line (owned by the cache; valid until the next call that renders).
  SDL_Texture* Line(SDL_Renderer* renderer, const std::string& utf8, int pixelSize, int& w, int& h);
  void ClearCache();

 private:
  struct Face {
    std::string path;
    bool latin;
    std::map<int, TTF_Font*> sizes;
    std::map<int, uint64_t> lastUse;  // when each open size was last asked for
  };
  struct Run {
    int face;
    std::string text;
  };
  TTF_Font* Open(int face, int pixelSize);
  std::vector<Run> Runs(const std::string& utf8);
  std::vector<Face> faces_;
  uint64_t opens_ = 0;
  struct Cached {
    SDL_Texture* texture;
    int w, h;
    std::list<std::string>::iterator lru;
  };
  std::map<std::string, Cached> cache_;
  std::list<std::string> lru_;
  SDL_Renderer* cacheRenderer_ = nullptr;
};

}  // namespace engine::render
