/*
 * Moves an audio source's volume between two levels as the tween advances. OnUpdate computes the
 * level and hands it to setValue, and reads and writes both go through source(), which finds the
 * source and caches it.
 */
#include "core/TweenAudioVolume.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace core {

engine::audio::AudioSource* TweenAudioVolume::source() {
  if (audioSource) return audioSource;
  auto* player = gameObject().GetComponent<engine::audio::AudioPlayer>();
  // A player on the own object that has no source does not end the search.
  if (!player || !player->source) player = gameObject().GetComponentInChildren<engine::audio::AudioPlayer>(true);
  if (player) audioSource = player->source;
  return audioSource;
}

float TweenAudioVolume::value() { return source() ? audioSource->Volume() : 0.0f; }

void TweenAudioVolume::setValue(float volume) {
  if (!source()) {
    if (!missingReported_)
      engine::Log::Error("TweenAudioVolume on " + gameObject().Path() + " has no audio source");
    missingReported_ = true;
    return;
  }
  audioSource->SetVolume(volume);
}

void TweenAudioVolume::OnUpdate(float factor, bool) {
  // From 1 to 0.2, a factor of 0.5 gives 0.6.
  const float f = engine::Clamp01(factor);
  setValue(from + (to - from) * f);
}

}  // namespace core
