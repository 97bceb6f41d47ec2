/*
 * Switches on a particle object and triggers a button's click animation, skipping whichever target
 * is unset.
 */
#include "puzzle/clickManager.h"

#include "engine/ui/Animator.h"

namespace puzzle {

void clickManager::Start() {
  if (StoreButt) anim = StoreButt->GetComponent<engine::ui::Animator>();
}

void clickManager::PlayPar() {
  if (Parti) Parti->SetActive(true);
}

void clickManager::startStore() {
  if (anim) anim->SetTrigger("click");
}

}  // namespace puzzle
