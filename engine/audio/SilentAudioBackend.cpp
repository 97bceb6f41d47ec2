/*
 * Simulates playback on a clock moved by Advance: Start adds a voice to voices_, Advance moves it
 * on and drops it at its end, and Stop removes it early. Start, Stop and SetVolume also log to
 * calls_ through Record; a stop or volume change for a voice no longer in voices_ leaves no entry.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

VoiceId SilentAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
  // A clip without samples has nothing to play, as on a real device.
  const VoiceId id = clip.lengthSeconds > 0.0 ? nextId_++ : kNoVoice;
  Record({Call::Kind::Start, id, clip.name, volume, loop});
  if (id != kNoVoice) voices_.push_back({id, clip.name, volume, loop, 0.0, clip.lengthSeconds});
  return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
  const auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  // Logged before the erase, which invalidates the iterator the entry is read from.
  Record({Call::Kind::Stop, voice, it->clip, it->volume, it->loop});
  voices_.erase(it);
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
  Voice* v = FindVoice(voice);
  if (!v) return;
  v->volume = volume;
  Record({Call::Kind::SetVolume, voice, v->clip, volume, v->loop});
}

bool SilentAudioBackend::IsSounding(VoiceId voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void SilentAudioBackend::Advance(double seconds) {
  if (paused_ || seconds <= 0.0) return;
  for (Voice& v : voices_) {
    v.position += seconds;
    // Start admits only lengths above zero, so the remainder is defined: 1.5 s plus 1.0 s in a 2.0
    // s loop gives 0.5 s.
    if (v.loop) v.position = std::fmod(v.position, v.length);
  }
  // A one-shot that runs out leaves without a Stop entry in calls_.
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.length; });
}

std::vector<std::string> SilentAudioBackend::StartedClips() const {
  std::vector<std::string> names;
  for (const Call& c : calls_) {
    if (c.kind == Call::Kind::Start) names.push_back(c.clip);
  }
  return names;
}

// At 8192 entries the oldest 4096 go at once, so the costly front erase happens once per 4096
// calls, not on each.
void SilentAudioBackend::Record(Call call) {
  // A whole session of sounds on a machine without a sound device: keep the recent ones only.
  if (calls_.size() >= kCallMemory * 2) calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kCallMemory));
  calls_.push_back(std::move(call));
}

// The pointer holds only until voices_ next gains or loses an element.
SilentAudioBackend::Voice* SilentAudioBackend::FindVoice(VoiceId voice) {
  const auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

}  // namespace engine::audio
