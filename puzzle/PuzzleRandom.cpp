/*
 * Keeps one shared generator, seeded from random_device on first use.
 */
#include "puzzle/PuzzleRandom.h"

namespace puzzle {

std::mt19937& PuzzleRandom() {
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}

void SeedPuzzleRandom(uint32_t seed) { PuzzleRandom().seed(seed); }

}  // namespace puzzle
