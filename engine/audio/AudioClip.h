// A sound the game can play: a named .wav file and what its header says.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine::audio {

struct AudioClip {
  std::string name;             // the file name without ".wav"
  std::filesystem::path path;
  double lengthSeconds = 0.0;   // routines wait on it (a jingle's length, say)
  int sampleRate = 0;
  int channels = 0;
};

// Clips are shared: the catalogue, sources and the game's clip lists all hold them.
using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
