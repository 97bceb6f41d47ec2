/*
 * Entering the state requests winVocal, then hintVocal; a null Audio() skips both.
 */
#include "core/PlayWinSound.h"

#include "core/AudioManager.h"

namespace core {

void PlayWinSound::OnStateEnter() {
  if (AudioManager* a = Audio()) {
    a->PlayNormalSoundeffects(a->winVocal);
    a->PlayNormalSoundeffects(a->hintVocal);
  }
}

}  // namespace core
