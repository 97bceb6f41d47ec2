// The level's sounds by name, played through the game's audio manager: what a GameplayHost's
// PlaySound does with the names the level controller and the campaign use.
#pragma once
#include <string>

namespace core {
class AudioManager;
}

namespace puzzle {

// Plays the named sound; an unknown name plays nothing and returns false.
bool PlayGameSound(core::AudioManager& audio, const std::string& name);

}  // namespace puzzle
