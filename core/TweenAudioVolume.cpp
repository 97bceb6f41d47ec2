#include "core/TweenAudioVolume.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace core {

float TweenAudioVolume::value() const { return audioSource ? audioSource->Volume() : 0.0f; }

void TweenAudioVolume::setValue(float volume) {
  if (!audioSource) {
    if (!missingReported_)
      engine::Log::Error("TweenAudioVolume on " + gameObject().Path() + " has no audio source");
    missingReported_ = true;
    return;
  }
  audioSource->SetVolume(volume);
}

void TweenAudioVolume::OnUpdate(float factor, bool) {
  const float f = engine::Clamp01(factor);
  setValue(from + (to - from) * f);
}

}  // namespace core
