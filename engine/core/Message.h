// The one argument a by-name message can carry.
#pragma once
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vec2, Color, GameObject*>;

// Whether a message nobody answers is an error (logged) or silently ignored.
enum class SendMode { RequireReceiver, DontRequireReceiver };

}  // namespace engine
