/*
 * Adds the pins, the trigger area and the tick sound to a wheel of fortune that already exists in
 * the popup table. It looks up the card, then the disc and pointer under it, and if any step fails
 * it logs a warning and adds nothing. Each call adds a new set, so it is meant to run once per
 * scene.
 */
#include "shell/WheelTicks.h"

#include <cmath>
#include <string>

#include "core/WheelSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TriggerArea.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace shell {

void BuildWheelTicks(GameSceneContext& ctx) {
  PopupManager* stack = ctx.ui ? ctx.ui->popupManager : nullptr;
  auto* entry = stack ? stack->Entry(PopupType::WheelOfFortune) : nullptr;
  engine::GameObject* card = entry && entry->popup ? entry->popup->Find("Card") : nullptr;
  engine::GameObject* disc = card ? card->Find("Wheel") : nullptr;
  engine::GameObject* pointer = card ? card->Find("Pointer") : nullptr;
  if (!disc || !pointer) {
    engine::Log::Warning("wheel ticks: the wheel of fortune has no disc and pointer to tick between");
    return;
  }
  // One pin between each two prizes, on the rim.
  constexpr int kPins = 8;
  constexpr float kRim = 235;
  for (int i = 0; i < kPins; ++i) {
    // Pins start at 112.5 degrees and step by 45, so eight fill the circle; the first lands near
    // (-90, 217). As children of the disc they turn with it.
    const float a = (90.0f + 22.5f + 45.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
    engine::GameObject* pin = engine::GameObject::Create("Pin", disc);
    pin->setLocalPosition({kRim * std::cos(a), kRim * std::sin(a)});
    auto* s = pin->AddComponent<engine::ui::Sprite>("circle", engine::Vec2{18, 18});
    s->setColor(engine::Color{0.55f, 0.35f, 0.15f, 1});
    s->setDepth(5);
  }
  auto* area = pointer->AddComponent<engine::ui::TriggerArea>();
  area->watchRoot = disc;
  area->tag = "Pin";
  area->size = {70, 70};
  pointer->AddComponent<core::WheelSound>();
}

}  // namespace shell
