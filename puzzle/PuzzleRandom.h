// The random source of the wheel, the shuffle and the season gifts (main thread only).
#pragma once
#include <cstdint>
#include <random>

namespace puzzle {

std::mt19937& PuzzleRandom();
// Tests make the draws repeatable.
void SeedPuzzleRandom(uint32_t seed);

}  // namespace puzzle
