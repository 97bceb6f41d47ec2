// A small seeded random source for the crossword layout and the letter draws (SplitMix64:
// cheap to seed, which a generation does for every search). Draws are the same for a seed on
// every platform (no standard distributions, whose results differ between libraries), so a
// seeded generator gives the same crossword everywhere.
#pragma once
#include <atomic>
#include <cstdint>
#include <random>

namespace puzzle {

class SeededRandom {
 public:
  // Unseeded sources differ from each other and from run to run.
  SeededRandom() : state_(NextUnseeded()) {}
  explicit SeededRandom(uint32_t seed) { Seed(seed); }
  void Seed(uint32_t seed) { state_ = 0x5DEECE66DULL ^ (static_cast<uint64_t>(seed) << 17 | seed); }

  uint32_t Next() { return static_cast<uint32_t>(Next64() >> 32); }
  // Uniform in [0, n); 0 when n <= 1.
  uint32_t Below(uint32_t n) {
    if (n <= 1) return 0;
    const uint32_t limit = UINT32_MAX - UINT32_MAX % n;  // reject the uneven tail
    uint32_t v;
    do v = Next(); while (v >= limit);
    return v % n;
  }
  bool Coin() { return Below(2) == 0; }

 private:
  uint64_t Next64() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  static uint64_t NextUnseeded() {
    static std::atomic<uint64_t> counter{(static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
    return counter.fetch_add(0x632BE59BD9B4E019ULL, std::memory_order_relaxed);
  }
  uint64_t state_ = 0;
};

}  // namespace puzzle
