/*
 * Tracks the voices a source has started, one for its clip and a list for its one-shots, and
 * passes every change to the backend. Finished voices are not reported back, so the code asks
 * IsSounding and prunes the one-shot list before adding to it or changing volume.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine::audio {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(ClipPtr clip) {
  // Setting the same clip again returns early, so it does not cut off what is playing.
  if (clip == clip_) return;
  if (main_ != kNoVoice) {
    backend_->Stop(main_);
    main_ = kNoVoice;
  }
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (main_ != kNoVoice) {
    backend_->Stop(main_);
    main_ = kNoVoice;
  }
  if (!clip_) {
    engine::Log::Warning("audio: Play on a source without a clip");
    return;
  }
  main_ = backend_->Start(*clip_, volume_, loop_);
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
  if (!clip) {
    engine::Log::Warning("audio: PlayOneShot without a clip");
    return;
  }
  ForgetFinishedOneShots();
  const float scale = std::max(volumeScale, 0.0f);
  // The product is capped at full volume, but the uncapped scale is stored. At volume 0.8 and
  // scale 1.5 the voice starts at 1.0; lowering the volume to 0.5 later gives 0.75.
  const VoiceId voice = backend_->Start(*clip, std::min(volume_ * scale, 1.0f), false);
  // A voice that could not start has nothing to stop or adjust, so it is not listed.
  if (voice != kNoVoice) oneShots_.push_back({voice, scale});
}

void AudioSource::Stop() {
  if (main_ != kNoVoice) backend_->Stop(main_);
  main_ = kNoVoice;
  for (const OneShot& shot : oneShots_) backend_->Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ForgetFinishedOneShots();
  if (main_ != kNoVoice && backend_->IsSounding(main_)) backend_->SetVolume(main_, volume_);
  for (const OneShot& shot : oneShots_) backend_->SetVolume(shot.voice, std::min(volume_ * shot.scale, 1.0f));
}

bool AudioSource::IsPlaying() const {
  if (main_ != kNoVoice && backend_->IsSounding(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& shot) { return backend_->IsSounding(shot.voice); });
}

void AudioSource::ForgetFinishedOneShots() {
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend_->IsSounding(shot.voice); });
}

}  // namespace engine::audio
