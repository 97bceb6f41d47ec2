/*
 * Plays the game's music and sound effects and keeps the two on/off settings. CreateSources makes
 * the sources and LoadClips fills the clip fields; both belong before Init, which reads the stored
 * settings and starts or stops the music. The named effect methods pick a clip and a source, and
 * their calls end in PlayOn, where the effects switch is applied. The toggles flip a flag, update
 * its marks and store it under the key Init reads.
 */
#include "core/AudioManager.h"

#include "core/PlayerData.h"
#include "core/TweenAudioVolume.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace core {

AudioManager::AudioManager() {
  // The settings buttons and the named sounds are bound to by name in the scene. Init is
  // not: the start-up "Init" message to timer listeners must not restart the music.
  Answers("TurnOnOffGameMusic", [this] { TurnOnOffGameMusic(); });
  Answers("TurnOnOffSoundEffects", [this] { TurnOnOffSoundEffects(); });
  Answers("NextBtnApear", [this] { NextBtnApear(); });
  Answers("AdsBtnApear", [this] { AdsBtnApear(); });
  Answers("PlayBookPageRoleAppear", [this] { PlayBookPageRoleAppear(); });
  Answers("PlayBookPageRoleDistroy", [this] { PlayBookPageRoleDistroy(); });
  Answers("OpenLevelPage", [this] { OpenLevelPage(); });
  Answers("CloseLevelPage", [this] { CloseLevelPage(); });
  Answers("PlayCoinApear", [this] { PlayCoinApear(); });
  Answers("PlayRollApear", [this] { PlayRollApear(); });
  Answers("PlayLootBoxSound", [this] { PlayLootBoxSound(); });
  Answers("PlayPageSound", [this](const engine::MessageArg& a) {
    // A message without a boolean argument counts as false and plays a previous-page sound.
    const bool* next = std::get_if<bool>(&a);
    PlayPageSound(next && *next);
  });
  Answers("PlayNazSound", [this] { PlayNazSound(); });
  Answers("PlayAtseSound", [this] { PlayAtseSound(); });
  Answers("PlayCorrectWordSound", [this] { PlayCorrectWordSound(); });
  Answers("PlayReapetSound", [this] { PlayReapetSound(); });
  Answers("PlayShockSound", [this] { PlayShockSound(); });
  Answers("PlayPlacedTileSound", [this] { PlayPlacedTileSound(); });
  Answers("ResetWordButtonClip", [this] { ResetWordButtonClip(); });
}

AudioManager::~AudioManager() = default;

void AudioManager::CreateSources(engine::audio::AudioBackend& backend) {
  // Destroys the earlier sources, so pointers to them taken elsewhere become invalid; the seven
  // fields are all reassigned below.
  ownedSources_.clear();
  auto make = [&]() {
    // Sources are held by unique_ptr, so the raw pointers returned here stay valid as the vector
    // grows.
    ownedSources_.push_back(std::make_unique<AudioSource>(backend));
    return ownedSources_.back().get();
  };
  gameMusics_AS = make();
  // Only the music source loops.
  gameMusics_AS->SetLoop(true);
  soundEffects_AS = make();
  normalSoundEffect = make();
  seasonChange_AS = make();
  birdlSoundEffect = make();
  wordSoundEffect = make();
  winPopup_AS = make();
}

void AudioManager::LoadClips(const engine::audio::ClipCatalogue& c) {
  struct One {
    ClipPtr* field;
    const char* name;
  };
  // Pairs each field with its catalogue name. A new single clip needs an entry here, and a new
  // group one in the list below, or its field is not filled.
  const One ones[] = {
      {&defultGameMusic, "defultGameMusic"}, {&buttonClicked, "buttonClicked"},
      {&pageRollCreate, "pageRollCreate"}, {&pageRollDestroy, "pageRollDestroy"},
      {&openLevelPage, "openLevelPage"}, {&closeLevelPage, "closeLevelPage"},
      {&coinApear, "coinApear"}, {&pageRollApear, "pageRollApear"}, {&lootBoxClip, "lootBoxClip"},
      {&placedTile, "placedTile"}, {&worngWord, "worngWord"}, {&repeatedWord, "repeatedWord"},
      {&seasonChange, "seasonChange"}, {&giftHallCollect, "giftHallCollect"},
      {&giftHallUnlock, "giftHallUnlock"}, {&giftHallPoint, "giftHallPoint"}, {&changeTurn, "changeTurn"},
      {&findPlayer, "findPlayer"}, {&spendCoin, "spendCoin"}, {&coinBoardApear, "coinBoardApear"},
      {&scoreTail, "scoreTail"}, {&rotationHandel, "rotationHandel"}, {&wheel, "wheel"},
      {&dailyCrosswordSound, "dailyCrosswordSound"}, {&specialScoreSound, "specialScoreSound"},
      {&InstantiatCoinSound, "InstantiatCoinSound"}, {&coinCollectSound, "coinCollectSound"},
      {&hintAppearance, "hintAppearance"}, {&hintVocal, "hintVocal"}, {&winVocal, "winVocal"},
      {&playButtonSoundClickeed, "playButtonSoundClickeed"}, {&hiddenWordStarInGame, "hiddenWordStarInGame"},
      {&winPopup, "winPopup"}, {&loosePopup, "loosePopup"}, {&evenPopup, "evenPopup"},
      {&hiddenWordStarHitButton, "hiddenWordStarHitButton"}, {&popupsOpen, "popupsOpen"},
      {&popupsClose, "popupsClose"}, {&playButtonChangeLevel, "playButtonChangeLevel"},
      {&apearScore, "apearScore"}, {&tick, "tick"},
  };
  for (const One& o : ones) *o.field = c.Find(o.name);
  struct Many {
    std::vector<ClipPtr>* field;
    const char* name;
  };
  const Many lists[] = {
      {&nextPage, "nextPage"}, {&previousPage, "previousPage"}, {&naz, "naz"}, {&atse, "atse"},
      {&correctWord, "correctWord"}, {&activBirdSounds, "activBirdSounds"}, {&placeWord, "placeWord"},
  };
  for (const Many& m : lists) *m.field = c.FindGroup(m.name);
}

// The marks stand for "off", so callers pass true when music is, or is about to be, silent.
void AudioManager::ShowMusicMarks(bool shown) {
  for (engine::GameObject* mark : {gameMusicEnableDisableTexture, ingame_MusicEnableDisableTexture})
    if (mark) mark->SetActive(shown);
}

void AudioManager::ShowEffectMarks(bool shown) {
  for (engine::GameObject* mark : {gameSoundEnableDisableTexture, ingame_SoundEnableDisableTexture})
    if (mark) mark->SetActive(shown);
}

void AudioManager::Init() {
  // Set before Play below, so the source starts with the default music.
  if (gameMusics_AS) gameMusics_AS->SetClip(defultGameMusic);
  // Any stored value other than 0 is on; absent is on.
  isGameMusicsOn = !engine::Prefs::HasKey(kMusicKey) || engine::Prefs::GetInt(kMusicKey, 1) != 0;
  isSoundEffectsOn = !engine::Prefs::HasKey(kEffectsKey) || engine::Prefs::GetInt(kEffectsKey, 1) != 0;
  ShowMusicMarks(!isGameMusicsOn);
  if (gameMusics_AS) {
    if (isGameMusicsOn)
      gameMusics_AS->Play();
    else
      gameMusics_AS->Stop();
  } else {
    engine::Log::Error("AudioManager: no music source");
  }
  ShowEffectMarks(!isSoundEffectsOn);
}

void AudioManager::PlayOn(AudioSource* source, const char* sourceName, const ClipPtr& clip) {
  // Tested before the source, so with effects off a missing source is not logged.
  if (!isSoundEffectsOn) return;
  if (!source) {
    engine::Log::Error(std::string("AudioManager: no source ") + sourceName);
    return;
  }
  source->PlayOneShot(clip);
}

void AudioManager::PlayNormalSoundeffects(const ClipPtr& clip) { PlayOn(normalSoundEffect, "normalSoundEffect", clip); }
void AudioManager::PlaySoundeffects(const ClipPtr& clip) { PlayOn(soundEffects_AS, "soundEffects_AS", clip); }
void AudioManager::PlayBirdSoundeffects(const ClipPtr& clip) { PlayOn(birdlSoundEffect, "birdlSoundEffect", clip); }
void AudioManager::PlayWordSoundeffects(const ClipPtr& clip) { PlayOn(wordSoundEffect, "wordSoundEffect", clip); }
void AudioManager::PlayWinPopup(const ClipPtr& clip) { PlayOn(winPopup_AS, "winPopup_AS", clip); }

void AudioManager::PlayRandomSoundeffects(const std::vector<ClipPtr>& clips) {
  // PlayOn would mute the sound anyway; checking here also avoids drawing a clip, or logging an
  // empty list, while effects are off.
  if (!isSoundEffectsOn) return;
  if (ClipPtr clip = RandomOf(clips, "clips")) PlaySoundeffects(clip);
}

AudioManager::ClipPtr AudioManager::RandomOf(const std::vector<ClipPtr>& clips, const char* listName) {
  if (clips.empty()) {
    engine::Log::Error(std::string("AudioManager: the clip list ") + listName + " is empty");
    return nullptr;
  }
  // Both bounds are inclusive, hence size - 1: three clips give 0 to 2. The empty case has to
  // return earlier, as 0 - 1 would wrap to a huge unsigned number.
  std::uniform_int_distribution<size_t> pick(0, clips.size() - 1);
  return clips[pick(random_)];
}

void AudioManager::NextBtnApear() { PlayNormalSoundeffects(buttonClicked); }
void AudioManager::AdsBtnApear() { PlayNormalSoundeffects(buttonClicked); }
void AudioManager::PlayBookPageRoleAppear() { PlayNormalSoundeffects(pageRollCreate); }
void AudioManager::PlayBookPageRoleDistroy() { PlayNormalSoundeffects(pageRollDestroy); }
void AudioManager::OpenLevelPage() { PlayNormalSoundeffects(openLevelPage); }
void AudioManager::CloseLevelPage() { PlayNormalSoundeffects(closeLevelPage); }
void AudioManager::PlayCoinApear() { PlayNormalSoundeffects(coinApear); }
void AudioManager::PlayRollApear() { PlayNormalSoundeffects(pageRollApear); }
void AudioManager::PlayLootBoxSound() { PlayNormalSoundeffects(lootBoxClip); }

void AudioManager::PlayPageSound(bool next) {
  if (!isSoundEffectsOn) return;
  // Only the list for the chosen direction is drawn from, and an empty one is logged under its own
  // name.
  if (ClipPtr clip = next ? RandomOf(nextPage, "nextPage") : RandomOf(previousPage, "previousPage"))
    PlayNormalSoundeffects(clip);
}

void AudioManager::PlayNazSound() {
  if (!isSoundEffectsOn) return;
  if (ClipPtr clip = RandomOf(naz, "naz")) PlayNormalSoundeffects(clip);
}

void AudioManager::PlayAtseSound() {
  if (!isSoundEffectsOn) return;
  if (ClipPtr clip = RandomOf(atse, "atse")) PlayNormalSoundeffects(clip);
}

void AudioManager::PlayCorrectWordSound() {
  if (!isSoundEffectsOn) return;
  if (ClipPtr clip = RandomOf(correctWord, "correctWord")) PlayBirdSoundeffects(clip);
}

void AudioManager::PlayReapetSound() { PlayBirdSoundeffects(repeatedWord); }
void AudioManager::PlayShockSound() { PlayWordSoundeffects(worngWord); }
void AudioManager::PlayPlacedTileSound() { PlaySoundeffects(placedTile); }

// Steps through activBirdSounds as buttons go on and off. From counter 0, two active calls play
// clips 0 and 1 and leave it at 2; an inactive call then silently takes it to 1, so the next
// active call plays clip 1 again.
void AudioManager::PlayWordButtonSound(bool active) {
  if (!active) {
    --wordbuttonSoundClip;
    return;
  }
  // Outside the list nothing plays and the counter stays where it is.
  if (wordbuttonSoundClip < 0 || wordbuttonSoundClip >= static_cast<int>(activBirdSounds.size())) {
    engine::Log::Info("oh");
    return;
  }
  PlayWordSoundeffects(activBirdSounds[static_cast<size_t>(wordbuttonSoundClip)]);
  // Advances even when effects are off, so the position in the sequence does not depend on the
  // setting.
  ++wordbuttonSoundClip;
}

void AudioManager::PlayGameMusic(const ClipPtr& clip) {
  if (!gameMusics_AS) {
    engine::Log::Error("AudioManager: no music source");
    return;
  }
  // Set even while music is off, so that switching it on later plays this clip.
  gameMusics_AS->SetClip(clip);
  if (isGameMusicsOn) gameMusics_AS->Play();
}

engine::Routine AudioManager::PlayChangeSeasonAudio() {
  // The routine runs on the caller's component: stop quietly if this manager goes first.
  const auto alive = lifetime();
  // Follows the music setting, not the effects setting.
  if (isGameMusicsOn && seasonChange_AS) seasonChange_AS->PlayOneShot(seasonChange);
  if (tweenAudioVolume) tweenAudioVolume->PlayForward();
  const double length = seasonChange ? seasonChange->lengthSeconds : 0.0;
  // The volume tween is reversed one fade time before the season clip ends: a 5 s clip with a 1.5
  // s fade waits 3.5 s. With no clip the length is 0, and the wait lasts just one frame unless the
  // fade time is negative.
  const float wait = static_cast<float>(length) - mainThemefadeTime;
  if (wait <= 0)
    co_await engine::NextFrame();
  else
    co_await engine::Seconds(wait);
  // Must precede any use of a member after the wait; `alive` is a local of the routine and so can
  // still be read once the manager is gone.
  if (!engine::Alive(alive)) co_return;
  if (tweenAudioVolume) tweenAudioVolume->PlayReverse();
}

void AudioManager::TurnOnOffGameMusic() {
  // The branches test the old state, and the flag flips after them.
  if (isGameMusicsOn) {
    ShowMusicMarks(true);
    if (gameMusics_AS) gameMusics_AS->Stop();
  } else {
    ShowMusicMarks(false);
    if (gameMusics_AS) gameMusics_AS->Play();
  }
  isGameMusicsOn = !isGameMusicsOn;
  // Depends on the effects setting, so the click can sound even when music was just switched off.
  PlaySoundeffects(buttonClicked);
  // Stored as 1 or 0, which Init reads back as on or off.
  PlayerData::Save(kMusicKey, isGameMusicsOn ? 1 : 0, true);
}

void AudioManager::TurnOnOffSoundEffects() {
  // Passes the old state: effects that were on are about to go off, so their marks appear.
  ShowEffectMarks(isSoundEffectsOn);
  isSoundEffectsOn = !isSoundEffectsOn;
  // Heard only when effects were just switched on.
  PlaySoundeffects(buttonClicked);
  PlayerData::Save(kEffectsKey, isSoundEffectsOn ? 1 : 0, true);
}

}  // namespace core
