/*
 * Switches a button's hit area and look together; a null button is ignored, and one without a
 * Collider still changes its look.
 */
#include "shell/QuorvExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Collider.h"

namespace shell {

void QuorvExtensions::SetActive(engine::ui::Button* button, bool flag) {
  if (!button) return;
  if (auto* collider = button->gameObject().GetComponent<engine::ui::Collider>()) collider->setEnabled(flag);
  button->SetState(flag ? engine::ui::Button::State::Normal : engine::ui::Button::State::Disabled, true);
}

}  // namespace shell
