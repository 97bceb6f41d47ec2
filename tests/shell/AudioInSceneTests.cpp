// Sounds in the real game scene end when their clip has played, whichever backend plays them
// (on a machine without a sound device the silent one keeps the time).
#include "GameFixture.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"

namespace {

class AudioInSceneTest : public GameTest {};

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

}  // namespace
