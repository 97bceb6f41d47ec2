// A place sound comes from: one clip of its own that Play() starts, plus any number of
// one-shots laid over it. The backend must outlive its sources.
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine::audio {

class AudioSource {
 public:
  explicit AudioSource(AudioBackend& backend) : backend_(&backend) {}
  ~AudioSource();  // stops what it plays
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // The clip Play() starts. Putting another clip stops the old one; one-shots go on.
  void SetClip(ClipPtr clip);
  const ClipPtr& Clip() const { return clip_; }

  // Starts the clip from its beginning, restarting it when it plays. Without a clip it
  // only logs a warning. One-shots are left alone.
  void Play();
  // Plays `clip` once over whatever this source plays, at Volume() x volumeScale.
  // A null clip is logged and plays nothing.
  void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);
  // Ends the clip and every one-shot.
  void Stop();

  // 0..1 (held to that range); applies at once to everything playing.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  // Whether Play() repeats the clip; takes effect at the next Play().
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }

  // True while the clip or any one-shot still sounds.
  bool IsPlaying() const;

  AudioBackend& backend() const { return *backend_; }

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  void ForgetFinishedOneShots();

  AudioBackend* backend_;
  ClipPtr clip_;
  VoiceId main_ = kNoVoice;
  std::vector<OneShot> oneShots_;
  float volume_ = 1.0f;
  bool loop_ = false;
};

}  // namespace engine::audio
