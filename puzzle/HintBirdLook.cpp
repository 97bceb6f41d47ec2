/*
 * Switches a bird button between usable and locked by swapping two objects and tinting two
 * sprites; null members are skipped.
 */
#include "puzzle/HintBirdLook.h"

#include "engine/ui/Sprite.h"

namespace puzzle {

void HintBirdLook::Show(bool usable) const {
  if (enabledObj) enabledObj->SetActive(usable);
  if (disabledObj) disabledObj->SetActive(!usable);
  if (btnColor) btnColor->setColor(usable ? engine::Color::White() : disableColored);
  if (imgColor) imgColor->setColor(usable ? engine::Color::White() : disableimgColored);
}

}  // namespace puzzle
