// The game's music and sound effects: seven audio sources and a catalogue of clips, both set
// up by the scene, and the two player settings, music on/off ("gameMusics") and effects
// on/off ("soundEffects"), 1 or 0 in the profile, on when absent. Effects play once over
// whatever their source is playing, and only while effects are on.
#pragma once
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCatalogue.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine { class GameObject; }

namespace core {

class TweenAudioVolume;

class AudioManager : public engine::Component {
 public:
  using ClipPtr = engine::audio::ClipPtr;
  using AudioSource = engine::audio::AudioSource;

  static constexpr const char* kMusicKey = "gameMusics";
  static constexpr const char* kEffectsKey = "soundEffects";

  AudioManager();
  ~AudioManager() override;

  // ---- set in the scene ----
  AudioSource* gameMusics_AS = nullptr;     // music
  AudioSource* soundEffects_AS = nullptr;   // main effects
  AudioSource* normalSoundEffect = nullptr; // ordinary effects
  AudioSource* seasonChange_AS = nullptr;   // season jingle
  AudioSource* birdlSoundEffect = nullptr;  // bird and word-verdict sounds
  AudioSource* wordSoundEffect = nullptr;   // letter notes and the wrong-word sound
  AudioSource* winPopup_AS = nullptr;       // end-of-level panels
  TweenAudioVolume* tweenAudioVolume = nullptr;
  float mainThemefadeTime = 2;
  // Off marks, shown while their setting is off.
  engine::GameObject* gameMusicEnableDisableTexture = nullptr;
  engine::GameObject* ingame_MusicEnableDisableTexture = nullptr;
  engine::GameObject* gameSoundEnableDisableTexture = nullptr;
  engine::GameObject* ingame_SoundEnableDisableTexture = nullptr;

  bool isGameMusicsOn = true;
  bool isSoundEffectsOn = true;
  int wordbuttonSoundClip = 0;  // index of the next letter note

  // Clips it plays itself.
  ClipPtr defultGameMusic, buttonClicked, pageRollCreate, pageRollDestroy, openLevelPage, closeLevelPage,
      coinApear, pageRollApear, lootBoxClip, placedTile, worngWord, repeatedWord, seasonChange;
  std::vector<ClipPtr> nextPage, previousPage, naz, atse, correctWord, activBirdSounds;
  // Clips other parts pass to its players.
  ClipPtr giftHallCollect, giftHallUnlock, giftHallPoint, changeTurn, findPlayer, spendCoin, coinBoardApear,
      scoreTail, rotationHandel, wheel, dailyCrosswordSound, specialScoreSound, InstantiatCoinSound,
      coinCollectSound, hintAppearance, hintVocal, winVocal, playButtonSoundClickeed, hiddenWordStarInGame,
      winPopup, loosePopup, evenPopup, hiddenWordStarHitButton, popupsOpen, popupsClose, playButtonChangeLevel,
      apearScore, tick;
  std::vector<ClipPtr> placeWord;

  // ---- scene set-up helpers ----
  // Makes the seven sources on `backend` (owned by this manager) and points the fields at them;
  // the music source loops.
  void CreateSources(engine::audio::AudioBackend& backend);
  // Fills every clip field from the catalogue by its own name ("buttonClicked") and every list
  // from the numbered family ("nextPage_1", "nextPage_2", ...). Missing clips are logged.
  void LoadClips(const engine::audio::ClipCatalogue& catalogue);

  // Reads the two settings, puts the default music on its source, starts or stops the music
  // and shows or hides the off marks. Called once by the game scene's wiring.
  void Init();

  // Players of one clip, each over whatever its source plays and only while effects are on.
  void PlayNormalSoundeffects(const ClipPtr& clip);
  void PlaySoundeffects(const ClipPtr& clip);
  void PlayRandomSoundeffects(const std::vector<ClipPtr>& clips);
  void PlayBirdSoundeffects(const ClipPtr& clip);
  void PlayWordSoundeffects(const ClipPtr& clip);
  void PlayWinPopup(const ClipPtr& clip);

  // Named sounds.
  void NextBtnApear();
  void AdsBtnApear();
  void PlayBookPageRoleAppear();
  void PlayBookPageRoleDistroy();
  void OpenLevelPage();
  void CloseLevelPage();
  void PlayCoinApear();
  void PlayRollApear();
  void PlayLootBoxSound();
  void PlayPageSound(bool next);
  void PlayNazSound();
  void PlayAtseSound();
  void PlayCorrectWordSound();
  void PlayReapetSound();
  void PlayShockSound();
  void PlayPlacedTileSound();

  // The rising letter notes of the letter wheel: a letter joined (active, plays the next note)
  // or left the word (the index falls back). The index moves also while effects are off; an
  // index outside the notes plays nothing, stays put and logs "oh".
  void PlayWordButtonSound(bool active);
  void ResetWordButtonClip() { wordbuttonSoundClip = 0; }

  // Makes `clip` the music and, when music is on, starts it from the beginning.
  void PlayGameMusic(const ClipPtr& clip);

  // The season jingle: lowers the music by the volume tween for the jingle's length less
  // mainThemefadeTime, then brings it back. Started by its caller on the caller's component.
  engine::Routine PlayChangeSeasonAudio();

  // The settings buttons.
  void TurnOnOffGameMusic();
  void TurnOnOffSoundEffects();

 private:
  void PlayOn(AudioSource* source, const char* sourceName, const ClipPtr& clip);
  ClipPtr RandomOf(const std::vector<ClipPtr>& clips, const char* listName);
  void ShowMusicMarks(bool shown);
  void ShowEffectMarks(bool shown);

  std::vector<std::unique_ptr<AudioSource>> ownedSources_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace core
