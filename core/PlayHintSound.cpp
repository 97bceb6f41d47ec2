/*
 * Entering the state requests hintAppearance, then hintVocal; a null Audio() skips both.
 */
#include "core/PlayHintSound.h"

#include "core/AudioManager.h"

namespace core {

void PlayHintSound::OnStateEnter() {
  if (AudioManager* a = Audio()) {
    a->PlayBirdSoundeffects(a->hintAppearance);
    a->PlayNormalSoundeffects(a->hintVocal);
  }
}

}  // namespace core
