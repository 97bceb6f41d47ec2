// A UI tween over an audio source's volume: volume = from + (to - from) x factor, the factor
// held to 0..1. The season jingle uses it to lower the music and bring it back.
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/ui/Tween.h"

namespace core {

class TweenAudioVolume : public engine::ui::Tween {
 public:
  float from = 1;
  float to = 1;
  // The source it drives, set in the scene; when empty, the source of the AudioPlayer on its own
  // object, else of the first one among its children, found at first use and kept. Without
  // one the tween changes nothing (logged once).
  engine::audio::AudioSource* audioSource = nullptr;
  engine::audio::AudioSource* source();

  float value();
  void setValue(float volume);
  float audioVolume() { return value(); }
  void setAudioVolume(float volume) { setValue(volume); }

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  bool missingReported_ = false;
};

}  // namespace core
