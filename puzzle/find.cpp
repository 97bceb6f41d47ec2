/*
 * Polls four keys every frame and logs one property of the attached texture for each key pressed
 * in that frame.
 */
#include "puzzle/find.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UI.h"

namespace puzzle {

void find::Update() {
  if (!textu) return;
  if (engine::ui::UI::KeyPressedThisFrame('a')) engine::Log::Info("find: depth " + std::to_string(textu->depth()));
  if (engine::ui::UI::KeyPressedThisFrame('b')) engine::Log::Info("find: texture " + textu->textureName());
  if (engine::ui::UI::KeyPressedThisFrame('c')) {
    // A texture can be without a panel, in which case a placeholder is logged instead of a name.
    const engine::ui::Panel* panel = textu->panel();
    engine::Log::Info("find: panel " + (panel ? panel->gameObject().name() : std::string("(none)")));
  }
  if (engine::ui::UI::KeyPressedThisFrame('d')) engine::Log::Info("find: " + textu->Describe());
}

}  // namespace puzzle
