// The kinds of puzzle the level controller runs. The values are stored and compared as they
// stand (a saved level, the analytics names), so they never change.
#pragma once

namespace puzzle {

enum class GameTyp : int { designed = 0, daily = 1, challenge = 2, realTime = 3, turnBase = 4 };

// The two online kinds: a real-time race and a turn-based duel.
constexpr bool IsOnline(GameTyp typ) { return typ == GameTyp::realTime || typ == GameTyp::turnBase; }

}  // namespace puzzle
