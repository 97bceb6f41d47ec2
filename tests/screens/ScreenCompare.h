// Compares a screenshot with its reference picture within a tolerance: a pixel differs when one
// of its channels is off by more than `pixelThreshold`; the pictures match when at most
// `maxDifferingShare` of the pixels differ. Font hinting and blending round a little differently
// from machine to machine; a screen whose look broke differs in far more than that.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/PngFile.h"

namespace screens {

struct Tolerance {
  int pixelThreshold = 48;          // of 255, per channel
  double maxDifferingShare = 0.01;  // of all pixels
};

struct Comparison {
  bool sameSize = false;
  long differing = 0;
  long total = 0;
  int largest = 0;  // the largest channel difference seen
  double share() const { return total ? static_cast<double>(differing) / total : 1.0; }
  bool Matches(const Tolerance& t) const { return sameSize && share() <= t.maxDifferingShare; }
};

// Also draws `diff`: the reference dimmed to grey, differing pixels in full red.
inline Comparison Compare(const engine::render::Image& actual, const engine::render::Image& reference,
                          const Tolerance& t, engine::render::Image* diff = nullptr) {
  Comparison c;
  c.sameSize = actual.width == reference.width && actual.height == reference.height &&
               actual.rgba.size() == reference.rgba.size() && !actual.rgba.empty();
  if (!c.sameSize) return c;
  c.total = static_cast<long>(actual.width) * actual.height;
  if (diff) {
    diff->width = actual.width;
    diff->height = actual.height;
    diff->rgba.assign(actual.rgba.size(), 255);
  }
  for (long i = 0; i < c.total; ++i) {
    const uint8_t* a = &actual.rgba[i * 4];
    const uint8_t* r = &reference.rgba[i * 4];
    int d = 0;
    for (int ch = 0; ch < 3; ++ch) d = std::max(d, std::abs(a[ch] - r[ch]));
    c.largest = std::max(c.largest, d);
    const bool off = d > t.pixelThreshold;
    if (off) ++c.differing;
    if (diff) {
      uint8_t* o = &diff->rgba[i * 4];
      if (off) {
        o[0] = 255, o[1] = 0, o[2] = 0;
      } else {
        const uint8_t grey = static_cast<uint8_t>(128 + (r[0] * 3 + r[1] * 6 + r[2]) / 40);
        o[0] = o[1] = o[2] = grey;
      }
    }
  }
  return c;
}

}  // namespace screens
