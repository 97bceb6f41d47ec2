// A small seeded random source for the crossword layout and the letter draws. Draws are the
// same for a seed on every platform (no standard distributions, whose results differ between
// libraries), so a seeded generator gives the same crossword everywhere.
#pragma once
#include <cstdint>
#include <random>

namespace puzzle {

class SeededRandom {
 public:
  SeededRandom() : engine_(std::random_device{}()) {}
  explicit SeededRandom(uint32_t seed) : engine_(seed) {}
  void Seed(uint32_t seed) { engine_.seed(seed); }

  // Uniform in [0, n); 0 when n <= 1.
  uint32_t Below(uint32_t n) {
    if (n <= 1) return 0;
    const uint32_t limit = UINT32_MAX - UINT32_MAX % n;  // reject the uneven tail
    uint32_t v;
    do v = static_cast<uint32_t>(engine_()); while (v >= limit);
    return v % n;
  }
  bool Coin() { return Below(2) == 0; }
  uint32_t Next() { return static_cast<uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

}  // namespace puzzle
