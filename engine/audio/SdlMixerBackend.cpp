/*
 * Plays clips on SDL_mixer channels under voice ids that are not reused when a channel is. Start
 * fetches the clip's chunk, takes an idle channel and enters the new voice in two tables,
 * channelOwner_ and voiceChannel_. Stop, SetVolume and IsSounding look the id up through
 * ChannelOf, which yields -1 once a later voice has taken the channel. Open sets up what the
 * destructor takes down.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;
bool gOpen = false;  // the mixer is one per process

// The clamp also keeps negatives from Mix_Volume, which takes them as a query: 0.5 gives 64 of
// 128, -2 gives 0.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* error) {
  auto fail = [&](std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
  };
  if (gOpen) return fail("the SDL mixer is already open");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Copied before the shutdown call, which could replace SDL's error text.
    std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(std::move(reason));
  }
  gOpen = true;
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  backend->channelOwner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), kNoVoice);
  return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
  // Channels halt first so that none still reads a chunk being freed, and the chunks go before the
  // mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
}

Mix_Chunk* SdlMixerBackend::Chunk(const AudioClip& clip) {
  const std::string key = clip.path.string();
  if (const auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  if (unloadable_.count(key)) return nullptr;
  std::error_code ec;
  Mix_Chunk* chunk =
      std::filesystem::is_regular_file(clip.path, ec) ? Mix_LoadWAV(key.c_str()) : nullptr;
  // An empty chunk counts as a failure and is freed here, since the destructor frees only what
  // chunks_ holds.
  if (!chunk || chunk->alen == 0) {
    std::string why = "no such file";
    if (chunk) {
      why = "no samples";
    } else if (std::filesystem::exists(clip.path, ec)) {
      why = Mix_GetError();
    }
    engine::Log::Error("audio: cannot load sound \"" + clip.name + "\" from " + key + ": " + why);
    if (chunk) Mix_FreeChunk(chunk);
    unloadable_.insert(key);
    return nullptr;
  }
  chunks_.emplace(key, chunk);
  return chunk;
}

// Takes the lowest idle channel; a paused one counts as playing. With all busy the count doubles
// (16, 32, up to 256), and the old count is the index of the first new channel.
int SdlMixerBackend::FreeChannel() {
  const int count = static_cast<int>(channelOwner_.size());
  for (int c = 0; c < count; ++c) {
    if (!Mix_Playing(c)) return c;
  }
  if (count >= kMaxChannels) return -1;
  const int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
  channelOwner_.resize(static_cast<std::size_t>(grown), kNoVoice);
  return grown > count ? count : -1;
}

VoiceId SdlMixerBackend::Start(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return kNoVoice;
  const int channel = FreeChannel();
  if (channel < 0) {
    engine::Log::Warning("audio: all " + std::to_string(channelOwner_.size()) +
                       " channels busy, \"" + clip.name + "\" not played");
    return kNoVoice;
  }
  // Volume first, so the first samples already play at it.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    engine::Log::Error("audio: cannot play \"" + clip.name + "\": " + Mix_GetError());
    return kNoVoice;
  }
  const VoiceId id = nextId_++;
  // Dropping the channel's previous voice keeps voiceChannel_ to one entry per channel at most: if
  // voice 2 takes channel 0 from the ended voice 1, Stop(1) finds nothing.
  voiceChannel_.erase(channelOwner_[channel]);
  channelOwner_[channel] = id;
  voiceChannel_[id] = channel;
  return id;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
  const auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end() || channelOwner_[it->second] != voice) return -1;
  return it->second;
}

void SdlMixerBackend::Stop(VoiceId voice) {
  // The check matters because -1 would halt every channel.
  if (const int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
  if (const int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixerVolume(volume));
}

// A finished voice owns its channel until the next start there, so ownership alone does not mean
// sound.
bool SdlMixerBackend::IsSounding(VoiceId voice) const {
  const int c = ChannelOf(voice);
  return c >= 0 && Mix_Playing(c);
}

void SdlMixerBackend::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace engine::audio
