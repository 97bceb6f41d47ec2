// Sound through SDL2_mixer: one mixer channel per voice, samples loaded on first play and
// kept. Only one can be open at a time, since the mixer is process-wide.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::audio {

class SdlMixerBackend : public AudioBackend {
 public:
  // Opens the audio device. Returns null, with SDL's reason in *error, when there is no
  // device (or one is already open); nothing is left initialised then.
  static std::unique_ptr<SdlMixerBackend> Open(std::string* error = nullptr);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::string_view Name() const override { return "sdl-mixer"; }
  VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsSounding(VoiceId voice) const override;
  void SetPaused(bool paused) override;

 private:
  SdlMixerBackend() = default;
  Mix_Chunk* Chunk(const AudioClip& clip);
  int FreeChannel();
  int ChannelOf(VoiceId voice) const;  // -1 when the voice no longer owns a channel

  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file path
  std::unordered_set<std::string> unloadable_;           // logged once, not retried
  std::vector<VoiceId> channelOwner_;                    // voice last started on each channel
  std::unordered_map<VoiceId, int> voiceChannel_;
  VoiceId nextId_ = 1;
};

}  // namespace engine::audio
