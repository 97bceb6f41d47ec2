/*
 * Each late update lists the tagged, active direct children of `watchRoot` whose positions lie in
 * the rectangle, edges included, and compares that list with the previous one to find new
 * arrivals.
 */
#include "engine/ui/TriggerArea.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool TriggerArea::Inside(const GameObject& o) const {
  Vec2 d = o.position() - gameObject().position();
  return std::abs(d.x) <= size.x * 0.5f && std::abs(d.y) <= size.y * 0.5f;
}

void TriggerArea::LateUpdate() {
  if (!watchRoot) return;
  std::vector<GameObject*> entered;
  std::vector<const GameObject*> now;
  for (int i = 0; i < watchRoot->childCount(); ++i) {
    GameObject* o = watchRoot->child(i);
    if (o->name() != tag || !o->activeInHierarchy() || !Inside(*o)) continue;
    now.push_back(o);
    if (started_ && std::find(inside_.begin(), inside_.end(), o) == inside_.end()) entered.push_back(o);
  }
  inside_ = std::move(now);
  started_ = true;
  // A message handler may destroy this area, so its lifetime is checked after each message.
  auto alive = lifetime();
  for (GameObject* o : entered) {
    gameObject().SendMessage("OnTriggerEnter2D", o);
    if (alive.expired()) return;
  }
}

}  // namespace engine::ui
