// A backend that plays nothing but keeps what a real one would: which voices sound, at
// which volume, and for how long. Used when there is no sound device, and by tests to
// check what was asked.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

class SilentAudioBackend : public AudioBackend {
 public:
  struct Call {
    enum class Kind { Start, Stop, SetVolume };
    Kind kind;
    VoiceId voice;     // kNoVoice for a start that could not play
    std::string clip;  // the voice's clip name
    float volume;
    bool loop;
  };
  struct Voice {
    VoiceId id;
    std::string clip;
    float volume;
    bool loop;
    double position;  // seconds played
    double length;
  };

  std::string_view Name() const override { return "silent"; }
  VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsSounding(VoiceId voice) const override;
  void SetPaused(bool paused) override { paused_ = paused; }
  void Advance(double seconds) override;

  // Every start, stop and volume change asked of it, in order (at least the last
  // kCallMemory of them; older ones are forgotten).
  static constexpr size_t kCallMemory = 4096;
  const std::vector<Call>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // The names of the clips started so far, in order (a short form of Calls()).
  std::vector<std::string> StartedClips() const;
  // The voices still sounding, in the order they started.
  const std::vector<Voice>& SoundingVoices() const { return voices_; }
  bool IsPaused() const { return paused_; }

 private:
  Voice* FindVoice(VoiceId voice);
  void Record(Call call);

  std::vector<Call> calls_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  bool paused_ = false;
};

}  // namespace engine::audio
