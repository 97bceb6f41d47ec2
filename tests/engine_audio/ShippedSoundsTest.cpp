// The .wav files shipped in resources/Sounds must all load, through the catalogue and
// through the mixer's own decoder, so a bad regeneration is caught before the game runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/ClipCatalogue.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::audio {
namespace {

// WG_RESOURCES_DIR is a macro set outside this code. It must expand to a string that names the
// resources folder.
const std::filesystem::path kSounds = std::filesystem::path(WG_RESOURCES_DIR) / "Sounds";

// The log capture starts before the folder is loaded, so a file that fails to load is counted even
// if the catalogue leaves it out.
TEST(ShippedSounds, AllLoadAndAreSmallMonoClips) {
  LogCapture log;
  const ClipCatalogue catalogue = ClipCatalogue::LoadFolder(kSounds);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();
  // An empty catalogue would let the loop below pass without checking anything.
  ASSERT_GT(catalogue.Size(), 0u);
  for (const std::string& name : catalogue.Names()) {
    const ClipPtr clip = catalogue.Find(name);
    EXPECT_EQ(clip->channels, 1) << name;
    EXPECT_EQ(clip->sampleRate, 22050) << name;
    EXPECT_GT(clip->lengthSeconds, 0.0) << name;
    // At 22050 Hz, 8 seconds is at most 176400 frames per clip.
    EXPECT_LE(clip->lengthSeconds, 8.0) << name;
  }
}

// Compares the two name lists, order included, so both ways of loading must find the same clips.
TEST(ShippedSounds, FoundThroughTheResourcesRoot) {
  Resources::SetRoot(WG_RESOURCES_DIR);
  EXPECT_EQ(ClipCatalogue::LoadFromResources().Names(), ClipCatalogue::LoadFolder(kSounds).Names());
}

// The catalogue is loaded before the capture starts, so the errors counted here come from the
// mixer path. Clips start at volume 0, and each is stopped before the next, so they do not pile up
// on the channels.
TEST(ShippedSounds, AllPlayThroughTheMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = SdlMixerBackend::Open();
  ASSERT_TRUE(backend);
  const ClipCatalogue catalogue = ClipCatalogue::LoadFolder(kSounds);
  LogCapture log;
  for (const std::string& name : catalogue.Names()) {
    const VoiceId voice = backend->Start(*catalogue.Find(name), 0.0f, false);
    EXPECT_NE(voice, kNoVoice) << name;
    backend->Stop(voice);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();
}

}  // namespace
}  // namespace engine::audio
