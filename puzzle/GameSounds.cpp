/*
 * Maps a sound name to a call on the audio manager through one chain of string comparisons. Names
 * differ in which play method they use as well as in the clip, so "winPopup" and "loosePopup"
 * share PlayWinPopup with different clips, while "ChangeSeason" starts a routine on the manager
 * itself. A new sound needs its own branch before the final else.
 */
#include "puzzle/GameSounds.h"

#include "core/AudioManager.h"

namespace puzzle {

// Matching is exact and case-sensitive: "tick" plays but "Tick" returns false. Odd spellings such
// as "reapet" are the keys callers must pass, so changing one here means changing it wherever it
// is sent.
bool PlayGameSound(core::AudioManager& a, const std::string& name) {
  if (name == "correctWord") a.PlayCorrectWordSound();
  else if (name == "reapet") a.PlayReapetSound();
  else if (name == "shock") a.PlayShockSound();
  else if (name == "placedTile") a.PlayPlacedTileSound();
  else if (name == "placeWord") a.PlayRandomSoundeffects(a.placeWord);
  else if (name == "repeatedWord") a.PlayBirdSoundeffects(a.repeatedWord);
  else if (name == "hiddenWord") a.PlaySoundeffects(a.hiddenWordStarInGame);
  else if (name == "hiddenWordStarHitButton") a.PlaySoundeffects(a.hiddenWordStarHitButton);
  else if (name == "naz") a.PlayNazSound();
  else if (name == "atse") a.PlayAtseSound();
  else if (name == "playButtonChangeLevel") a.PlayNormalSoundeffects(a.playButtonChangeLevel);
  else if (name == "InstantiatCoinSound") a.PlayNormalSoundeffects(a.InstantiatCoinSound);
  else if (name == "rotationHandel") a.PlayNormalSoundeffects(a.rotationHandel);
  else if (name == "buttonClicked") a.PlayNormalSoundeffects(a.playButtonSoundClickeed);
  else if (name == "winPopup") a.PlayWinPopup(a.winPopup);
  else if (name == "loosePopup") a.PlayWinPopup(a.loosePopup);
  else if (name == "winVocal") a.PlaySoundeffects(a.winVocal);
  else if (name == "NextBtnApear") a.NextBtnApear();
  else if (name == "AdsBtnApear") a.AdsBtnApear();
  else if (name == "ChangeSeason") a.StartRoutine(a.PlayChangeSeasonAudio());
  else if (name == "specialScoreSound") a.PlayNormalSoundeffects(a.specialScoreSound);
  else if (name == "scoreTail") a.PlayBirdSoundeffects(a.scoreTail);
  else if (name == "changeTurn") a.PlaySoundeffects(a.changeTurn);
  else if (name == "findPlayer") a.PlayNormalSoundeffects(a.findPlayer);
  else if (name == "apearScore") a.PlaySoundeffects(a.apearScore);
  else if (name == "coinBoardApear") a.PlayNormalSoundeffects(a.coinBoardApear);
  else if (name == "giftHallCollect") a.PlaySoundeffects(a.giftHallCollect);
  else if (name == "giftHallUnlock") a.PlaySoundeffects(a.giftHallUnlock);
  else if (name == "giftHallPoint") a.PlaySoundeffects(a.giftHallPoint);
  // The level's, the turn's and the leaderboard's countdowns tick alike.
  else if (name == "tick" || name == "timerTick") a.PlayNormalSoundeffects(a.tick);
  else return false;
  // True means the name was recognised; the play calls report nothing back, so it doesn't prove
  // that a sound was heard.
  return true;
}

}  // namespace puzzle
