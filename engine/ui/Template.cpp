/*
 * Stamps out objects by running the builder and then each adjustment in the order added.
 */
#include "engine/ui/Template.h"

#include "engine/core/Log.h"

namespace engine::ui {

GameObject* Template::Instantiate(GameObject* parent, Vec2 at) const {
  if (!build_) {
    Log::Error("ui: template '" + name_ + "' has no builder; nothing instantiated");
    return nullptr;
  }
  GameObject* obj = GameObject::Create(name_, parent);
  // Placed before building, so the builder can read or override the position.
  obj->setLocalPosition(at);
  build_(*obj);
  for (auto& step : adjustments_) step(*obj);
  return obj;
}

}  // namespace engine::ui
