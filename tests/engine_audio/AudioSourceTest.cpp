/*
 * Checks how an audio source starts, layers, scales and stops its sounds, using a silent backend
 * in place of a sound device. Time moves only when a test calls Advance() on the backend, so clip
 * ends and loop positions are exact. A test drives the source, then reads the outcome from the
 * source's IsPlaying() and from the backend's list of sounding voices and its record of calls. The
 * last test plays through a long session to check that this record stays bounded.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

using Kind = SilentAudioBackend::Call::Kind;

// Nothing is read from disk: the path is just the name with an extension, and the length given
// here decides when a voice ends.
ClipPtr MakeClip(const std::string& name, double seconds) {
  return std::make_shared<AudioClip>(AudioClip{name, name + ".wav", seconds, 22050, 1});
}

// The backend belongs to the fixture and each source is a local of its test, so a source is
// destroyed while its backend is still alive.
class AudioSourceTest : public ::testing::Test {
 protected:
  SilentAudioBackend backend;
  ClipPtr music = MakeClip("music", 4.0);
  ClipPtr click = MakeClip("click", 0.25);
  ClipPtr chime = MakeClip("chime", 1.0);
};

TEST_F(AudioSourceTest, PlayRunsForTheClipsLength) {
  AudioSource source(backend);
  source.SetClip(chime);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  backend.Advance(0.9);
  EXPECT_TRUE(source.IsPlaying());
  // 0.9 + 0.1 reaches the 1.0 second length exactly, and a clip counts as ended at that point, not
  // only past it.
  backend.Advance(0.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(backend.StartedClips(), std::vector<std::string>{"chime"});
}

TEST_F(AudioSourceTest, LoopKeepsPlaying) {
  AudioSource source(backend);
  source.SetClip(music);
  source.SetLoop(true);
  source.Play();
  backend.Advance(9.5);
  EXPECT_TRUE(source.IsPlaying());
  ASSERT_EQ(backend.SoundingVoices().size(), 1u);
  EXPECT_TRUE(backend.SoundingVoices()[0].loop);
  // 9.5 seconds is two full rounds of the 4 second clip plus 1.5.
  EXPECT_DOUBLE_EQ(backend.SoundingVoices()[0].position, 1.5);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  AudioSource source(backend);
  source.SetClip(music);
  source.Play();
  backend.Advance(3.0);
  source.Play();
  ASSERT_EQ(backend.SoundingVoices().size(), 1u);
  EXPECT_DOUBLE_EQ(backend.SoundingVoices()[0].position, 0.0);
  // 6.5 seconds after the first Play() but only 3.5 after the second: without the restart the 4
  // second clip would be over.
  backend.Advance(3.5);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(backend.StartedClips(), (std::vector<std::string>{"music", "music"}));
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClip) {
  AudioSource source(backend);
  source.SetClip(music);
  source.Play();
  source.PlayOneShot(click);
  source.PlayOneShot(click);
  // One voice for the clip and one for each one-shot; playing the same click twice does not cut
  // off the first.
  EXPECT_EQ(backend.SoundingVoices().size(), 3u);

  // The one-shots end on their own; the clip goes on.
  backend.Advance(0.5);
  EXPECT_EQ(backend.SoundingVoices().size(), 1u);
  EXPECT_EQ(backend.SoundingVoices()[0].clip, "music");

  // Play() restarts only the clip, not a one-shot in flight.
  source.PlayOneShot(chime);
  source.Play();
  EXPECT_EQ(backend.SoundingVoices().size(), 2u);
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlaying) {
  AudioSource source(backend);
  source.PlayOneShot(click);
  EXPECT_TRUE(source.IsPlaying());
  backend.Advance(0.25);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StopEndsEverything) {
  AudioSource source(backend);
  source.SetClip(music);
  source.Play();
  source.PlayOneShot(chime);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(backend.SoundingVoices().empty());
  source.Stop();  // stopping again asks nothing more
  // One stop for the clip's voice and one for the chime's; the second Stop() finds no voice left
  // and adds none.
  int stops = 0;
  for (const auto& call : backend.Calls()) stops += call.kind == Kind::Stop;
  EXPECT_EQ(stops, 2);
}

TEST_F(AudioSourceTest, VolumeAppliesToWhatPlaysAndWhatStarts) {
  AudioSource source(backend);
  source.SetClip(music);
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot(chime, 0.5f);
  ASSERT_EQ(backend.SoundingVoices().size(), 2u);
  EXPECT_FLOAT_EQ(backend.SoundingVoices()[0].volume, 0.5f);
  // The one-shot's own scale times the source's volume: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(backend.SoundingVoices()[1].volume, 0.25f);

  // A later change reaches voices already sounding, and the one-shot keeps its own scale: 0.8 *
  // 0.5 = 0.4.
  source.SetVolume(0.8f);
  EXPECT_FLOAT_EQ(backend.SoundingVoices()[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(backend.SoundingVoices()[1].volume, 0.4f);
}

TEST_F(AudioSourceTest, VolumeHeldToRange) {
  AudioSource source(backend);
  source.SetVolume(1.7f);
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
  source.SetVolume(-0.2f);
  EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
  source.SetVolume(1.0f);
  source.PlayOneShot(click, 3.0f);  // a loud one-shot still cannot pass full volume
  EXPECT_FLOAT_EQ(backend.SoundingVoices()[0].volume, 1.0f);
}

TEST_F(AudioSourceTest, NewClipStopsTheOldOne) {
  AudioSource source(backend);
  source.SetClip(music);
  source.Play();
  source.PlayOneShot(chime);
  // Setting a clip ends the old clip's voice but neither starts the new one nor touches one-shots,
  // so only the chime is left.
  source.SetClip(click);
  ASSERT_EQ(backend.SoundingVoices().size(), 1u);
  EXPECT_EQ(backend.SoundingVoices()[0].clip, "chime");
  EXPECT_EQ(source.Clip(), click);
}

TEST_F(AudioSourceTest, NothingToPlayIsLoggedNotFatal) {
  AudioSource source(backend);
  LogCapture log;
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.IsPlaying());
  // One warning for Play() without a clip and one for the null one-shot; neither gets as far as
  // the backend.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(backend.Calls().empty());
}

TEST_F(AudioSourceTest, ClipWithoutSamplesDoesNotPlay) {
  AudioSource source(backend);
  source.SetClip(MakeClip("empty", 0.0));
  // Looping is on so that a zero-length clip cannot pass for one that plays forever. The start
  // does reach the backend, which answers with kNoVoice.
  source.SetLoop(true);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  ASSERT_EQ(backend.Calls().size(), 1u);
  EXPECT_EQ(backend.Calls()[0].voice, kNoVoice);
}

TEST_F(AudioSourceTest, PauseHoldsTime) {
  AudioSource source(backend);
  source.PlayOneShot(click);
  backend.SetPaused(true);
  backend.Advance(10.0);
  EXPECT_TRUE(source.IsPlaying());
  backend.SetPaused(false);
  // The click still needs its whole 0.25 seconds, so none of the 10 paused seconds were counted.
  backend.Advance(0.25);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilent) {
  {
    AudioSource source(backend);
    source.SetClip(music);
    source.Play();
    source.PlayOneShot(chime);
  }
  EXPECT_TRUE(backend.SoundingVoices().empty());
}

TEST_F(AudioSourceTest, SourcesAreIndependent) {
  AudioSource effects(backend);
  AudioSource musicSource(backend);
  musicSource.SetClip(music);
  musicSource.Play();
  effects.PlayOneShot(click);
  // Both sources share one backend, yet Stop() ends only the voices its own source started.
  effects.Stop();
  EXPECT_TRUE(musicSource.IsPlaying());
  EXPECT_FALSE(effects.IsPlaying());
}

}  // namespace
}  // namespace engine::audio

namespace engine::audio {
namespace {

TEST(SilentBackendMemory, ALongSessionKeepsOnlyTheRecentCalls) {
  SilentAudioBackend backend;
  ClipPtr click = MakeClip("click", 0.25);
  AudioSource source(backend);
  // Several times the memory, plus 3 so that the total is not a multiple of it. The record may
  // grow to twice kCallMemory but must not fall below kCallMemory.
  const size_t plays = SilentAudioBackend::kCallMemory * 5 + 3;
  for (size_t i = 0; i < plays; ++i) {
    source.PlayOneShot(click, 1.0f);
    backend.Advance(0.3);  // each ends before the next
  }
  EXPECT_LE(backend.Calls().size(), SilentAudioBackend::kCallMemory * 2);
  EXPECT_GE(backend.Calls().size(), SilentAudioBackend::kCallMemory);
  EXPECT_EQ(backend.Calls().back().kind, Kind::Start);
  // Voice ids count up from 1, one for each play, so the last id equals the number of plays.
  EXPECT_EQ(backend.Calls().back().voice, static_cast<VoiceId>(plays));  // the newest is kept
  EXPECT_TRUE(backend.SoundingVoices().size() <= 1u);
}

}  // namespace
}  // namespace engine::audio
