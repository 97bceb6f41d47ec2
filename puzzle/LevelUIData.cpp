/*
 * Supplies a start handler that ignores its level number and does nothing.
 */
#include "puzzle/LevelUIData.h"

namespace puzzle {

void LevelUIData::StartLevel(int) {}

}  // namespace puzzle
