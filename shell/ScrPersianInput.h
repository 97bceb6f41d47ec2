// Marks a Persian text input in the scene; typed text is shaped by the label components,
// so this one has nothing to do of its own.
#pragma once
#include "engine/core/Component.h"

namespace shell {

class ScrPersianInput : public engine::Component {};

}  // namespace shell
