/*
 * Checks which clip AudioManager starts, on which source, and how the stored music and effects
 * settings govern that. The fixture gives the manager seven sources, each on its own silent
 * backend that records what was started, plus in-memory preferences and four marks that show when
 * a setting is off. A test acts on the manager and then reads the backends, the marks and the
 * preferences; ClearCalls drops earlier starts so that only the step under test is counted. The
 * season tests add a volume fade run over simulated time, and the last tests start sounds through
 * animation states and trigger messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/PlayHintSound.h"
#include "core/PlayWinSound.h"
#include "core/WheelSound.h"
#include "core/TweenAudioVolume.h"
#include "engine/audio/ClipCatalogue.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UI.h"

using core::AudioManager;
using engine::audio::SilentAudioBackend;

namespace {

// Runs routines handed to it, as the level controller does for the season jingle.
struct Host : engine::Component {};

// Owns the sources and backends, while the manager holds only raw pointers to the sources. SetUp
// loads the clips but does not call Init, so a test can store settings first or set the flags
// directly.
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::App::Reset();
    engine::ui::UI::Install();
    engine::Prefs::OpenInMemory();
    catalogue = engine::audio::ClipCatalogue::LoadFolder(std::string(WG_RESOURCES_DIR) + "/Sounds");
    auto* go = engine::GameObject::Create("audio");
    am = go->AddComponent<AudioManager>();
    // One backend per source, so each test can tell which source played what.
    for (auto** field : {&am->gameMusics_AS, &am->soundEffects_AS, &am->normalSoundEffect, &am->seasonChange_AS,
                         &am->birdlSoundEffect, &am->wordSoundEffect, &am->winPopup_AS}) {
      // The source is built on a reference to its backend. Keeping the backends behind unique_ptr
      // gives them a fixed address, so the reference survives when the vector grows.
      backends.push_back(std::make_unique<SilentAudioBackend>());
      sources.push_back(std::make_unique<engine::audio::AudioSource>(*backends.back()));
      *field = sources.back().get();
    }
    // CreateSources would switch looping on for the music source; these sources are made by hand,
    // so it is done here.
    am->gameMusics_AS->SetLoop(true);
    am->LoadClips(catalogue);
    for (auto** mark : {&am->gameMusicEnableDisableTexture, &am->ingame_MusicEnableDisableTexture,
                        &am->gameSoundEnableDisableTexture, &am->ingame_SoundEnableDisableTexture}) {
      *mark = engine::GameObject::Create("mark", go);
      (*mark)->SetActive(false);
    }
  }
  // The order matters: the app is reset while the sources still exist, because components hold raw
  // pointers to them, and the sources go before the backends they were built on.
  void TearDown() override {
    engine::App::Reset();
    sources.clear();
    engine::Prefs::Close();
  }

  // The indexes in these accessors follow the order of the source list in SetUp. Adding or moving
  // a source there without changing them would make tests look at the wrong backend.
  SilentAudioBackend& music() { return *backends[0]; }
  SilentAudioBackend& effects() { return *backends[1]; }
  SilentAudioBackend& normal() { return *backends[2]; }
  SilentAudioBackend& season() { return *backends[3]; }
  SilentAudioBackend& bird() { return *backends[4]; }
  SilentAudioBackend& word() { return *backends[5]; }
  SilentAudioBackend& win() { return *backends[6]; }
  void ClearCalls() {
    for (auto& b : backends) b->ClearCalls();
  }
  // Adds up the starts on all the backends, so a sound that went to an unexpected source, or to
  // two at once, is noticed as well.
  int StartsEverywhere() const {
    int n = 0;
    for (auto& b : backends) n += static_cast<int>(b->StartedClips().size());
    return n;
  }
  // The marks come in pairs, one of them for use in the game. Shown and hidden are separate checks
  // rather than opposites: if only one mark of a pair were switched, both checks would be false
  // and the test would fail either way.
  bool MusicMarksShown() const {
    return am->gameMusicEnableDisableTexture->activeSelf() && am->ingame_MusicEnableDisableTexture->activeSelf();
  }
  bool MusicMarksHidden() const {
    return !am->gameMusicEnableDisableTexture->activeSelf() && !am->ingame_MusicEnableDisableTexture->activeSelf();
  }
  bool EffectMarksShown() const {
    return am->gameSoundEnableDisableTexture->activeSelf() && am->ingame_SoundEnableDisableTexture->activeSelf();
  }
  bool EffectMarksHidden() const {
    return !am->gameSoundEnableDisableTexture->activeSelf() && !am->ingame_SoundEnableDisableTexture->activeSelf();
  }

  engine::audio::ClipCatalogue catalogue;
  // Declared before sources, so that without an explicit clear it would still be destroyed after
  // them.
  std::vector<std::unique_ptr<SilentAudioBackend>> backends;
  std::vector<std::unique_ptr<engine::audio::AudioSource>> sources;
  AudioManager* am = nullptr;
};

// With no keys stored, both settings count as on. The music starts from Init alone and loops, and
// the marks stay hidden because they stand for "off".
TEST_F(AudioManagerTest, EverythingOnWithNoStoredSettings) {
  am->Init();
  EXPECT_TRUE(am->isGameMusicsOn);
  EXPECT_TRUE(am->isSoundEffectsOn);
  EXPECT_EQ(music().StartedClips(), std::vector<std::string>{"defultGameMusic"});
  ASSERT_EQ(music().SoundingVoices().size(), 1u);
  EXPECT_TRUE(music().SoundingVoices()[0].loop);
  EXPECT_TRUE(MusicMarksHidden());
  EXPECT_TRUE(EffectMarksHidden());
  am->PlayCoinApear();
  EXPECT_EQ(normal().StartedClips(), std::vector<std::string>{"coinApear"});
}

// A missing key means on, 0 means off, and a value such as 5 still counts as on.
TEST_F(AudioManagerTest, StoredSettingsAreReadAtInit) {
  struct Case {
    int music, effects;  // -1: absent
    bool musicOn, effectsOn;
  };
  for (const Case& c : {Case{0, 0, false, false}, Case{1, 0, true, false}, Case{0, -1, false, true},
                        Case{5, 1, true, true}}) {
    SCOPED_TRACE(::testing::Message() << c.music << "/" << c.effects);
    // Removes the keys of the previous case. Without this the third case, which stores no effects
    // key, would read the 0 written by the second and come out as off.
    engine::Prefs::DeleteAll();
    if (c.music >= 0) engine::Prefs::SetInt("gameMusics", c.music);
    if (c.effects >= 0) engine::Prefs::SetInt("soundEffects", c.effects);
    ClearCalls();
    am->Init();
    EXPECT_EQ(am->isGameMusicsOn, c.musicOn);
    EXPECT_EQ(am->isSoundEffectsOn, c.effectsOn);
    EXPECT_EQ(music().SoundingVoices().size(), c.musicOn ? 1u : 0u);
    EXPECT_EQ(c.musicOn ? MusicMarksHidden() : MusicMarksShown(), true);
    EXPECT_EQ(c.effectsOn ? EffectMarksHidden() : EffectMarksShown(), true);
  }
}

// Each player plays on its own source, and only while effects are on.
TEST_F(AudioManagerTest, PlayersUseTheirSourceOnlyWhileEffectsAreOn) {
  struct Case {
    const char* name;
    std::function<void()> play;
    // Returns the backend by reference. The lambdas in the table spell out that return type
    // because a lambda would otherwise deduce a plain value, which here would mean a copy.
    std::function<SilentAudioBackend&()> source;
    std::vector<std::string> clips;  // any of these
  };
  // The first six entries call the general players with a clip or list; the others are named
  // shortcuts, and the table fixes which source each of them goes through. Where a sound has
  // variants the choice is random, so any clip of the list is accepted.
  const std::vector<Case> cases = {
      {"normal", [&] { am->PlayNormalSoundeffects(am->wheel); }, [&]() -> SilentAudioBackend& { return normal(); }, {"wheel"}},
      {"effects", [&] { am->PlaySoundeffects(am->spendCoin); }, [&]() -> SilentAudioBackend& { return effects(); }, {"spendCoin"}},
      {"random", [&] { am->PlayRandomSoundeffects(am->placeWord); }, [&]() -> SilentAudioBackend& { return effects(); },
       {"placeWord_1", "placeWord_2", "placeWord_3"}},
      {"bird", [&] { am->PlayBirdSoundeffects(am->hintAppearance); }, [&]() -> SilentAudioBackend& { return bird(); }, {"hintAppearance"}},
      {"word", [&] { am->PlayWordSoundeffects(am->scoreTail); }, [&]() -> SilentAudioBackend& { return word(); }, {"scoreTail"}},
      {"win", [&] { am->PlayWinPopup(am->winPopup); }, [&]() -> SilentAudioBackend& { return win(); }, {"winPopup"}},
      {"NextBtnApear", [&] { am->NextBtnApear(); }, [&]() -> SilentAudioBackend& { return normal(); }, {"buttonClicked"}},
      {"AdsBtnApear", [&] { am->AdsBtnApear(); }, [&]() -> SilentAudioBackend& { return normal(); }, {"buttonClicked"}},
      {"PageRoleAppear", [&] { am->PlayBookPageRoleAppear(); }, [&]() -> SilentAudioBackend& { return normal(); }, {"pageRollCreate"}},
      {"PageRoleDistroy", [&] { am->PlayBookPageRoleDistroy(); }, [&]() -> SilentAudioBackend& { return normal(); }, {"pageRollDestroy"}},
      {"OpenLevelPage", [&] { am->OpenLevelPage(); }, [&]() -> SilentAudioBackend& { return normal(); }, {"openLevelPage"}},
      {"CloseLevelPage", [&] { am->CloseLevelPage(); }, [&]() -> SilentAudioBackend& { return normal(); }, {"closeLevelPage"}},
      {"RollApear", [&] { am->PlayRollApear(); }, [&]() -> SilentAudioBackend& { return normal(); }, {"pageRollApear"}},
      {"LootBox", [&] { am->PlayLootBoxSound(); }, [&]() -> SilentAudioBackend& { return normal(); }, {"lootBoxClip"}},
      {"PageNext", [&] { am->PlayPageSound(true); }, [&]() -> SilentAudioBackend& { return normal(); }, {"nextPage_1", "nextPage_2"}},
      {"PagePrevious", [&] { am->PlayPageSound(false); }, [&]() -> SilentAudioBackend& { return normal(); },
       {"previousPage_1", "previousPage_2"}},
      {"Naz", [&] { am->PlayNazSound(); }, [&]() -> SilentAudioBackend& { return normal(); }, {"naz_1", "naz_2", "naz_3"}},
      {"Atse", [&] { am->PlayAtseSound(); }, [&]() -> SilentAudioBackend& { return normal(); }, {"atse_1", "atse_2"}},
      {"CorrectWord", [&] { am->PlayCorrectWordSound(); }, [&]() -> SilentAudioBackend& { return bird(); },
       {"correctWord_1", "correctWord_2", "correctWord_3"}},
      {"Reapet", [&] { am->PlayReapetSound(); }, [&]() -> SilentAudioBackend& { return bird(); }, {"repeatedWord"}},
      {"Shock", [&] { am->PlayShockSound(); }, [&]() -> SilentAudioBackend& { return word(); }, {"worngWord"}},
      {"PlacedTile", [&] { am->PlayPlacedTileSound(); }, [&]() -> SilentAudioBackend& { return effects(); }, {"placedTile"}},
  };
  for (bool effectsOn : {true, false}) {
    // The flag is set directly, without Init, so neither the stored settings nor the background
    // music adds a start to the counts.
    am->isSoundEffectsOn = effectsOn;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (effectsOn ? " on" : " off"));
      ClearCalls();
      c.play();
      if (!effectsOn) {
        EXPECT_EQ(StartsEverywhere(), 0);
        continue;
      }
      // One start in total, together with one on the expected source, rules out both a wrong
      // source and a double play.
      EXPECT_EQ(StartsEverywhere(), 1);
      auto started = c.source().StartedClips();
      ASSERT_EQ(started.size(), 1u);
      EXPECT_NE(std::find(c.clips.begin(), c.clips.end(), started[0]), c.clips.end()) << started[0];
    }
  }
}

// A one-shot gets a voice of its own: the looping music and the coin sound make two, where
// replacing the clip would leave one.
TEST_F(AudioManagerTest, OneShotsPlayOverWhatTheSourcePlays) {
  am->Init();
  am->gameMusics_AS->PlayOneShot(am->coinApear);
  EXPECT_EQ(music().SoundingVoices().size(), 2u) << "the music keeps playing under the effect";
}

// Turning effects off is silent, while turning them on is confirmed by one click, which shows that
// the new setting is already in force when the click is tried. Each switch is written to the
// preferences at once, as 0 or 1, and is also found in the savedata string.
TEST_F(AudioManagerTest, SwitchingEffectsClicksOnlyWhenTurnedOn) {
  am->Init();
  ClearCalls();
  am->TurnOnOffSoundEffects();
  EXPECT_FALSE(am->isSoundEffectsOn);
  EXPECT_TRUE(effects().StartedClips().empty());
  EXPECT_TRUE(EffectMarksShown());
  EXPECT_EQ(engine::Prefs::GetInt("soundEffects", -1), 0);
  am->TurnOnOffSoundEffects();
  EXPECT_TRUE(am->isSoundEffectsOn);
  EXPECT_EQ(effects().StartedClips(), std::vector<std::string>{"buttonClicked"});
  EXPECT_TRUE(EffectMarksHidden());
  EXPECT_EQ(engine::Prefs::GetInt("soundEffects", -1), 1);
  EXPECT_NE(engine::Prefs::GetString("savedata").find("soundEffects"), std::string::npos) << "mirrored";
}

TEST_F(AudioManagerTest, SwitchingMusicStopsAndRestartsFromTheBeginning) {
  am->Init();
  engine::App::Advance(1.0);
  // Moves the playing voice away from 0. Otherwise the position check after switching back on
  // could not tell a restart from a resumed voice.
  music().Advance(1.0);
  ClearCalls();
  am->TurnOnOffGameMusic();
  EXPECT_FALSE(am->isGameMusicsOn);
  EXPECT_TRUE(music().SoundingVoices().empty());
  EXPECT_TRUE(MusicMarksShown());
  EXPECT_EQ(engine::Prefs::GetInt("gameMusics", -1), 0);
  // The music switch clicks even when it turns music off, because the click depends on the effects
  // setting, which is still on here.
  EXPECT_EQ(effects().StartedClips(), std::vector<std::string>{"buttonClicked"});

  am->TurnOnOffGameMusic();
  EXPECT_TRUE(am->isGameMusicsOn);
  ASSERT_EQ(music().SoundingVoices().size(), 1u);
  EXPECT_EQ(music().SoundingVoices()[0].clip, "defultGameMusic");
  EXPECT_EQ(music().SoundingVoices()[0].position, 0.0) << "from the beginning";
  EXPECT_TRUE(MusicMarksHidden());
  EXPECT_EQ(engine::Prefs::GetInt("gameMusics", -1), 1);
}

// The second manager shares nothing with the first but the preferences, so its flags can be off
// only if the switches were stored. It also shows that Init copes with sources that were never
// assigned.
TEST_F(AudioManagerTest, SettingsSurviveARestartOfTheManager) {
  am->Init();
  am->TurnOnOffGameMusic();
  am->TurnOnOffSoundEffects();
  auto* again = engine::GameObject::Create("audio2")->AddComponent<AudioManager>();
  again->Init();  // no sources: logged, not fatal
  EXPECT_FALSE(again->isGameMusicsOn);
  EXPECT_FALSE(again->isSoundEffectsOn);
}

// The index names the next note. Adding a letter plays that note and moves up; removing one moves
// down. With effects off, three up and one down go 0, 1, 2, 3, 2. After the reset, three letters
// play notes 1 to 3; taking one back returns the index to 2, so the next letter repeats note 3.
TEST_F(AudioManagerTest, LetterNotesRiseAndFall) {
  ASSERT_EQ(am->activBirdSounds.size(), 10u);
  // Effects off: the index still moves, nothing sounds.
  am->isSoundEffectsOn = false;
  for (bool active : {true, true, true, false}) am->PlayWordButtonSound(active);
  EXPECT_EQ(am->wordbuttonSoundClip, 2);
  EXPECT_TRUE(word().StartedClips().empty());

  am->ResetWordButtonClip();
  am->isSoundEffectsOn = true;
  for (int i = 0; i < 3; ++i) am->PlayWordButtonSound(true);
  EXPECT_EQ(word().StartedClips(), (std::vector<std::string>{"activBirdSounds_1", "activBirdSounds_2", "activBirdSounds_3"}));
  am->PlayWordButtonSound(false);
  am->PlayWordButtonSound(true);
  EXPECT_EQ(word().StartedClips().back(), "activBirdSounds_3");
}

// Ten letters use up the ten notes and leave the index at 10, one past the last. An eleventh plays
// nothing, writes "oh" to the log and leaves the index at 10, so it does not grow with further
// letters.
TEST_F(AudioManagerTest, LetterBeyondTheNotesPlaysNothingAndSaysOh) {
  for (size_t i = 0; i < am->activBirdSounds.size(); ++i) am->PlayWordButtonSound(true);
  ClearCalls();
  engine::LogCapture log;
  am->PlayWordButtonSound(true);
  EXPECT_TRUE(word().StartedClips().empty());
  EXPECT_TRUE(log.Contains("oh"));
  EXPECT_EQ(am->wordbuttonSoundClip, static_cast<int>(am->activBirdSounds.size()));

  // Below the start as well.
  am->ResetWordButtonClip();
  // Removing a letter at index 0 gives -1. The next letter finds no note there and is refused, so
  // the index stays at -1 instead of climbing back to 0.
  am->PlayWordButtonSound(false);
  am->PlayWordButtonSound(true);
  EXPECT_EQ(am->wordbuttonSoundClip, -1);
  EXPECT_TRUE(word().StartedClips().empty());
}

// With music off the requested clip is still assigned to the source, only not started. The last
// check relies on that: the source holds hintVocal although nothing sounded.
TEST_F(AudioManagerTest, PlayGameMusicRespectsTheSetting) {
  am->Init();
  am->PlayGameMusic(am->winVocal);
  EXPECT_EQ(music().StartedClips().back(), "winVocal");
  am->TurnOnOffGameMusic();
  ClearCalls();
  am->PlayGameMusic(am->hintVocal);
  EXPECT_TRUE(music().StartedClips().empty());
  EXPECT_EQ(am->gameMusics_AS->Clip()->name, "hintVocal");
}

// Adds the volume fade and a separate component to run the jingle routine. Each test calls Prepare
// itself, because the length of the jingle is what varies.
class SeasonJingleTest : public AudioManagerTest {
 protected:
  core::TweenAudioVolume* tween = nullptr;
  Host* host = nullptr;
  // Puts a made-up clip of the given length in place of the loaded one and lets the fade take the
  // music from volume 1 to 0.2 in 0.5 s. Clip and fade are assigned before Init, and the recorded
  // starts are cleared last so that the music begun by Init is not counted.
  void Prepare(double jingleSeconds) {
    auto clip = std::make_shared<engine::audio::AudioClip>();
    clip->name = "jingle";
    clip->lengthSeconds = jingleSeconds;
    am->seasonChange = clip;
    tween = engine::GameObject::Create("fade")->AddComponent<core::TweenAudioVolume>();
    tween->audioSource = am->gameMusics_AS;
    tween->from = 1;
    tween->to = 0.2f;
    tween->duration = 0.5f;
    am->tweenAudioVolume = tween;
    host = engine::GameObject::Create("levelController")->AddComponent<Host>();
    am->Init();
    ClearCalls();
  }
};

// The fade turns back 2 s before the jingle ends, so 3 s of jingle mean 1 s of waiting. At 0.9 s
// the volume has long reached 0.2 and the fade still points forward; at 1.1 s it has turned, and
// one more second is ample for the 0.5 s way back to 1.
TEST_F(SeasonJingleTest, MusicFadesForTheJingleAndReturns) {
  Prepare(3.0);
  host->StartRoutine(am->PlayChangeSeasonAudio());
  EXPECT_EQ(season().StartedClips(), std::vector<std::string>{"jingle"});
  EXPECT_TRUE(tween->forward());
  engine::App::Advance(0.9);
  EXPECT_FLOAT_EQ(am->gameMusics_AS->Volume(), 0.2f);
  EXPECT_TRUE(tween->forward()) << "waits 3 - 2 seconds";
  engine::App::Advance(0.2);
  EXPECT_FALSE(tween->forward());
  engine::App::Advance(1.0);
  EXPECT_FLOAT_EQ(am->gameMusics_AS->Volume(), 1.0f);
}

// Here 1.5 - 2 is negative, so nothing is left to wait for. The fade still starts forward and
// turns back only on the next frame, not within the same call.
TEST_F(SeasonJingleTest, ShortJingleTurnsBackAfterOneFrame) {
  Prepare(1.5);
  host->StartRoutine(am->PlayChangeSeasonAudio());
  EXPECT_TRUE(tween->forward());
  engine::App::Step();
  EXPECT_FALSE(tween->forward());
}

// The music setting decides about the jingle but not about the fade: the tween runs although there
// is nothing to hear.
TEST_F(SeasonJingleTest, MusicOffFadesWithoutTheJingle) {
  Prepare(3.0);
  am->TurnOnOffGameMusic();
  ClearCalls();
  host->StartRoutine(am->PlayChangeSeasonAudio());
  EXPECT_TRUE(season().StartedClips().empty());
  EXPECT_TRUE(tween->forward());
  EXPECT_TRUE(tween->running());
}

// The routine runs on the host, so it outlives the manager and resumes after its 1 s wait when the
// manager is gone. It must notice that and stop without turning the fade back, which is why the
// tween still points forward. The pointer am is not used again after the Destroy.
TEST_F(SeasonJingleTest, ManagerGoneMidJingleEndsQuietly) {
  Prepare(3.0);
  host->StartRoutine(am->PlayChangeSeasonAudio());
  engine::GameObject::Destroy(&am->gameObject());
  engine::App::Advance(1.5);
  EXPECT_TRUE(tween->forward());
}

// Uses no fixture, so it resets the app itself. The backend is declared outside the inner block
// and the final reset comes before it goes out of scope, since the sources made by CreateSources
// play through it. All sources share this one backend, so a single empty list of starts covers
// them all.
TEST(AudioManagerSetUp, CreateSourcesAndLoadClips) {
  engine::App::Reset();
  SilentAudioBackend backend;
  {
    auto* am = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
    am->CreateSources(backend);
    EXPECT_TRUE(am->gameMusics_AS && am->winPopup_AS && am->wordSoundEffect);
    EXPECT_TRUE(am->gameMusics_AS->Loop());
    engine::audio::ClipCatalogue empty;
    engine::LogCapture log;
    am->LoadClips(empty);
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << "missing clips are reported";
    am->isSoundEffectsOn = true;
    // The catalogue was empty, so there is no variant to choose from; a random pick must not index
    // into the empty list.
    am->PlayNazSound();  // empty list: logged, nothing plays
    EXPECT_TRUE(backend.StartedClips().empty());
  }
  engine::App::Reset();
}

}  // namespace

// ---- sounds of animation states and the wheel ----

namespace {

// Entering a state triggers its sounds at once, with no frame in between. The hint state uses two
// sources, the bird's for the appearance and the normal one for the voice; the win state plays
// both of its clips on the normal source, winVocal first. The components sit on the animator's own
// object and react to the state whose name they are given. Effects off silences voices and sounds
// alike.
TEST_F(AudioManagerTest, AnimationStatesPlayTheirSounds) {
  auto* birdObject = engine::GameObject::Create("bird");
  auto* animator = birdObject->AddComponent<engine::ui::Animator>();
  animator->AddState("Idle", 1, true);
  animator->AddState("Hint", 0.5f);
  animator->AddState("Win", 0.5f);
  auto* hint = birdObject->AddComponent<core::PlayHintSound>();
  hint->state = "Hint";
  hint->audioManager = am;
  auto* winSound = birdObject->AddComponent<core::PlayWinSound>();
  winSound->state = "Win";
  winSound->audioManager = am;
  engine::App::Step();
  ClearCalls();
  animator->Play("Hint");
  EXPECT_EQ(bird().StartedClips(), std::vector<std::string>{"hintAppearance"});
  EXPECT_EQ(normal().StartedClips(), std::vector<std::string>{"hintVocal"});
  ClearCalls();
  animator->Play("Win");
  EXPECT_EQ(normal().StartedClips(), (std::vector<std::string>{"winVocal", "hintVocal"}));
  ClearCalls();
  am->isSoundEffectsOn = false;
  animator->Play("Hint");
  EXPECT_EQ(StartsEverywhere(), 0);
}

// The two objects differ only in their names, so it is the name that makes the wheel tick. Three
// contacts, pin, rim and pin, give two ticks, which also shows that touching the same pin again
// counts again. The message is sent by its text, so renaming the handler means changing the string
// too.
TEST_F(AudioManagerTest, WheelTicksForPinsOnly) {
  auto* w = engine::GameObject::Create("wheelTrigger")->AddComponent<core::WheelSound>();
  w->audioManager = am;
  auto* pin = engine::GameObject::Create("Pin");
  auto* other = engine::GameObject::Create("Rim");
  w->gameObject().SendMessage("OnTriggerEnter2D", pin);
  w->gameObject().SendMessage("OnTriggerEnter2D", other);
  w->gameObject().SendMessage("OnTriggerEnter2D", pin);
  EXPECT_EQ(normal().StartedClips(), (std::vector<std::string>{"wheel", "wheel"}));
}

}  // namespace
