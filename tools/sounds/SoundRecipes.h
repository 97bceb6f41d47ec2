// The game's sound clips, each drawn by a few synthesizer calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/Synth.h"

namespace sounds {

struct SoundRecipe {
  std::string name;  // the clip name; the file is <name>.wav
  double seconds;
  std::function<void(Synth&)> draw;
  double peak = 0.7;  // loudness after normalising
};

// Every clip the game loads. Clip lists are numbered: "nextPage_1", "nextPage_2", ...
std::vector<SoundRecipe> GameSounds();

}  // namespace sounds
