// A marker component of the puzzle scene; it holds and does nothing.
#pragma once
#include "engine/core/Component.h"

namespace puzzle {

class CreatAmidWord : public engine::Component {};

}  // namespace puzzle
