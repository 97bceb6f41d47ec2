/*
 * Tries the sound device unless Silent was asked for, and only on failure do Auto and Sdl part
 * ways.
 */
#include "engine/audio/AudioBackendFactory.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine::audio {

std::unique_ptr<AudioBackend> CreateAudioBackend(AudioBackendKind kind) {
  if (kind == AudioBackendKind::Silent) return std::make_unique<SilentAudioBackend>();
  std::string reason;
  if (auto sdl = SdlMixerBackend::Open(&reason)) {
    engine::Log::Info("audio: playing through the sound device");
    return sdl;
  }
  // A caller that insists on the device must check for null; falling through to the silent backend
  // is for Auto alone.
  if (kind == AudioBackendKind::Sdl) {
    engine::Log::Error("audio: cannot open the sound device: " + reason);
    return nullptr;
  }
  engine::Log::Warning("audio: no sound device (" + reason + "); using the silent backend");
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace engine::audio
