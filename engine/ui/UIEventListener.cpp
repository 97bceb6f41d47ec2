/*
 * Hands out one shared listener per object, creating it on first request.
 */
#include "engine/ui/UIEventListener.h"

namespace engine::ui {

UIEventListener* UIEventListener::Get(GameObject* object) {
  if (auto* l = object->GetComponent<UIEventListener>()) return l;
  return object->AddComponent<UIEventListener>();
}

}  // namespace engine::ui
