// Sounds in the real game scene end when their clip has played, whichever backend plays them
// (on a machine without a sound device the silent one keeps the time), and every clip name the
// game's code asks for reaches the backend as a clip that was loaded.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "GameFixture.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "puzzle/WordPuzzleManager.h"

namespace {

class AudioInSceneTest : public GameTest {
 public:
  void SetUp() override {
    // No device: the scene falls back to the silent backend, which records what it is asked.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    GameTest::SetUp();
  }
  void TearDown() override {
    GameTest::TearDown();
    unsetenv("SDL_AUDIODRIVER");
  }
};

// Every name the game's sources hand to PlaySound("...").
std::set<std::string> ClipNamesAskedFor() {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(WG_RESOURCES_DIR).parent_path();
  const std::regex call(R"re(PlaySound\("([^"]+)")re");
  std::set<std::string> names;
  for (const char* folder : {"core", "shell", "puzzle", "services", "economy", "competitions", "online", "game"}) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = text.str();
      for (auto it = std::sregex_iterator(s.begin(), s.end(), call); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    }
  }
  return names;
}

TEST_F(AudioInSceneTest, ASoundEffectEndsWhenItsClipHasPlayed) {
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  core::AudioManager* audio = core::GameManager::instance->audioManager;
  ASSERT_NE(audio, nullptr);
  ASSERT_NE(audio->normalSoundEffect, nullptr);
  auto clip = std::make_shared<engine::audio::AudioClip>(engine::audio::AudioClip{"beep", "beep.wav", 0.5, 22050, 1});
  for (int i = 0; i < 3; ++i) audio->PlayNormalSoundeffects(clip);
  engine::App::Step();
  engine::App::Advance(1.0);
  EXPECT_FALSE(audio->normalSoundEffect->IsPlaying()) << "every one-shot of half a second ended within a second";
}

TEST_F(AudioInSceneTest, EveryClipNameTheGameAsksForSoundsALoadedClip) {
  const std::set<std::string> names = ClipNamesAskedFor();
  ASSERT_GT(names.size(), 20u) << "the sources were not found";
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  core::AudioManager* audio = core::GameManager::instance->audioManager;
  ASSERT_TRUE(audio && audio->normalSoundEffect);
  auto* backend = dynamic_cast<engine::audio::SilentAudioBackend*>(&audio->normalSoundEffect->backend());
  ASSERT_NE(backend, nullptr) << "the scene did not fall back to the silent backend";
  puzzle::GameplayHost* host = core::GameManager::instance->wordPuzzleManager->host;
  ASSERT_NE(host, nullptr);
  for (const std::string& name : names) {
    backend->ClearCalls();
    host->PlaySound(name);
    engine::App::Advance(0.1);
    bool sounded = false;
    for (const auto& call : backend->Calls())
      if (call.kind == engine::audio::SilentAudioBackend::Call::Kind::Start && call.voice != engine::audio::kNoVoice)
        sounded = true;
    EXPECT_TRUE(sounded) << "\"" << name << "\" reached no loaded clip";
  }
}

}  // namespace
