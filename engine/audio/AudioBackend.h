// What actually makes sound. Sources talk only to this interface; one implementation
// plays through SDL2_mixer, one keeps the state and plays nothing (no device, and tests).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// One playing instance of a clip. Ids are never reused, so a stale id is simply not sounding.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view Name() const = 0;

  // Starts `clip` from its beginning at `volume` (0..1), forever when `loop`. Returns
  // kNoVoice when it cannot play (unreadable file, clip without samples); that is logged.
  virtual VoiceId Start(const AudioClip& clip, float volume, bool loop) = 0;
  // Unknown and finished voices are ignored.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual bool IsSounding(VoiceId voice) const = 0;

  // The application was paused or resumed: everything holds its place.
  virtual void SetPaused(bool paused) = 0;

  // Time passing for backends that keep their own clock (the silent one ends voices when
  // their clip's length has passed). The frame loop calls it with the unscaled frame time.
  virtual void Advance(double seconds) {}
};

}  // namespace engine::audio
