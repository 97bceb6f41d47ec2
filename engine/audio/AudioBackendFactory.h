// Picks the backend at start-up.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

enum class AudioBackendKind {
  Auto,    // the sound device when it opens, else the silent backend
  Sdl,     // the sound device only; null when it does not open
  Silent,  // never touches a device (headless runs, tests)
};

// Auto falls back softly: a machine without a sound device gets the silent backend and one
// warning line in the log naming the reason. Sdl returns null (logged) instead.
std::unique_ptr<AudioBackend> CreateAudioBackend(AudioBackendKind kind = AudioBackendKind::Auto);

}  // namespace engine::audio
