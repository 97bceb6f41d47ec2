// Runs the real SDL2_mixer path. The machine has no sound card, so SDL's "dummy" driver
// stands in for one (it consumes samples at the device rate and outputs nothing), and a
// driver that does not exist stands in for a machine where audio cannot open.
#include "engine/audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "WavBytes.h"
#include "engine/audio/AudioBackendFactory.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Sets SDL_AUDIODRIVER for one scope and puts the earlier state back at the end. SDL reads the
// variable when audio is opened, so each test declares this object before it opens a backend.
// Being declared first, it is also destroyed last, after the backend has closed.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) {
    // The old value is copied because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~ScopedAudioDriver() {
    if (old_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }
  }

 private:
  std::string old_;
};

// Writes a mono file of one constant sample value and returns a clip that describes it. The sample
// count is truncated: 0.05 s at 22050 Hz is 1102.5, so 1102 samples are written, while the clip
// still says 0.05 s.
ClipPtr WriteTone(const std::filesystem::path& path, double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 22050), 1000);
  EXPECT_TRUE(WriteWavMono16(path, samples, 22050));
  return std::make_shared<AudioClip>(AudioClip{path.stem().string(), path, seconds, 22050, 1});
}

// The two long voices come from the same clip, which shows that a voice id names one playback and
// not one clip. Stopping the first must leave the second alone.
TEST(SdlMixerBackend, PlaysStopsAndEndsOnTheDummyDevice) {
  ScopedAudioDriver driver("dummy");
  TempFolder dir;
  std::string error;
  auto backend = SdlMixerBackend::Open(&error);
  ASSERT_TRUE(backend) << error;

  const ClipPtr longTone = WriteTone(dir / "long.wav", 5.0);
  const ClipPtr shortTone = WriteTone(dir / "short.wav", 0.05);

  const VoiceId a = backend->Start(*longTone, 0.5f, false);
  const VoiceId b = backend->Start(*longTone, 1.0f, true);
  ASSERT_NE(a, kNoVoice);
  ASSERT_NE(b, kNoVoice);
  EXPECT_NE(a, b);
  EXPECT_TRUE(backend->IsSounding(a));
  backend->SetVolume(a, 0.2f);
  backend->Stop(a);
  EXPECT_FALSE(backend->IsSounding(a));
  EXPECT_TRUE(backend->IsSounding(b));
  backend->Stop(a);  // again: ignored

  const VoiceId c = backend->Start(*shortTone, 1.0f, false);
  ASSERT_NE(c, kNoVoice);
  // The dummy device consumes samples in real time, so the end of the clip has to be waited for.
  // The loop gives up after 200 waits of 10 ms, about 2 s for a 50 ms clip, so a voice that never
  // ends fails the check below and does not hang the run.
  for (int i = 0; i < 200 && backend->IsSounding(c); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(backend->IsSounding(c));
  EXPECT_TRUE(backend->IsSounding(b));
}

// Forty voices are more than the 8 channels SDL_mixer has by default. They loop, so none can end
// by itself and free a channel before the check.
TEST(SdlMixerBackend, GrowsChannelsWhenAllAreBusy) {
  ScopedAudioDriver driver("dummy");
  TempFolder dir;
  auto backend = SdlMixerBackend::Open();
  ASSERT_TRUE(backend);
  const ClipPtr tone = WriteTone(dir / "tone.wav", 5.0);
  std::vector<VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(backend->Start(*tone, 0.1f, true));
  // Checked after all the starts, so a voice cut off by a later start or by the growth would show
  // here.
  for (VoiceId v : voices) EXPECT_TRUE(backend->IsSounding(v));
}

// Three starts must give two errors: one for the bad clip, whose second start stays quiet, and one
// for the missing file.
TEST(SdlMixerBackend, UnreadableClipIsLoggedOnceAndPlaysNothing) {
  ScopedAudioDriver driver("dummy");
  TempFolder dir;
  auto backend = SdlMixerBackend::Open();
  ASSERT_TRUE(backend);
  wavbytes::Write(dir / "bad.wav", "RIFF nonsense");
  const AudioClip bad{"bad", dir / "bad.wav", 1.0, 22050, 1};
  const AudioClip missing{"missing", dir / "missing.wav", 1.0, 22050, 1};
  LogCapture log;
  EXPECT_EQ(backend->Start(bad, 1.0f, false), kNoVoice);
  EXPECT_EQ(backend->Start(bad, 1.0f, false), kNoVoice);
  EXPECT_EQ(backend->Start(missing, 1.0f, false), kNoVoice);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("\"bad\"", LogLevel::Error));
}

// The first backend is held while the second open is tried, so the refusal comes from that backend
// and not from the driver. Resetting it must free the device for the third open.
TEST(SdlMixerBackend, OnlyOneOpenAtATime) {
  ScopedAudioDriver driver("dummy");
  auto first = SdlMixerBackend::Open();
  ASSERT_TRUE(first);
  std::string error;
  EXPECT_FALSE(SdlMixerBackend::Open(&error));
  EXPECT_NE(error.find("already open"), std::string::npos);
  first.reset();
  EXPECT_TRUE(SdlMixerBackend::Open());
}

// The source keeps using the backend it was given, so it is declared after it and destroyed before
// it. The one-shot is played over the music and must not end it.
TEST(SdlMixerBackend, SourceOverTheDevice) {
  ScopedAudioDriver driver("dummy");
  TempFolder dir;
  auto backend = SdlMixerBackend::Open();
  ASSERT_TRUE(backend);
  AudioSource source(*backend);
  source.SetClip(WriteTone(dir / "music.wav", 5.0));
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(WriteTone(dir / "click.wav", 0.05));
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

// With no kind requested, a missing device is an expected case: it costs one warning and no error,
// and the caller still gets a usable backend.
TEST(CreateAudioBackend, NoDeviceFallsBackToSilentAndSaysSoOnce) {
  ScopedAudioDriver driver("no-such-driver");
  LogCapture log;
  auto backend = CreateAudioBackend();
  ASSERT_TRUE(backend);
  EXPECT_EQ(backend->Name(), "silent");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("using the silent backend", LogLevel::Warning));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Asking for the device by kind rules out the silent fallback, so the same failure is logged as an
// error and the result is null.
TEST(CreateAudioBackend, DeviceOnlyRequestGivesNullWithoutDevice) {
  ScopedAudioDriver driver("no-such-driver");
  LogCapture log;
  EXPECT_EQ(CreateAudioBackend(AudioBackendKind::Sdl), nullptr);
  EXPECT_TRUE(log.Contains("cannot open the sound device", LogLevel::Error));
}

TEST(CreateAudioBackend, PicksTheDeviceWhenItOpens) {
  ScopedAudioDriver driver("dummy");
  auto backend = CreateAudioBackend();
  ASSERT_TRUE(backend);
  EXPECT_EQ(backend->Name(), "sdl-mixer");
}

// The silent backend is still alive when the device is opened. As only one device backend can be
// open at a time, that open would fail if the silent one had taken the device.
TEST(CreateAudioBackend, SilentNeverTouchesTheDevice) {
  ScopedAudioDriver driver("dummy");
  auto silent = CreateAudioBackend(AudioBackendKind::Silent);
  EXPECT_EQ(silent->Name(), "silent");
  // The device is still free for someone else.
  EXPECT_TRUE(SdlMixerBackend::Open());
}

}  // namespace
}  // namespace engine::audio
