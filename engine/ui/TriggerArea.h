// A 2D trigger area: each frame it looks where the objects named `tag` under `watchRoot` are,
// and tells its own object, by the message "OnTriggerEnter2D" with the object as the argument,
// of each one that has just come inside its rectangle (centred on its object, `size` wide).
// An object already inside when the area starts watching is not reported until it leaves and
// comes back.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

class TriggerArea : public Component {
 public:
  Vec2 size{40, 40};
  GameObject* watchRoot = nullptr;
  std::string tag;

  void LateUpdate() override;

 private:
  bool Inside(const GameObject& o) const;
  std::vector<const GameObject*> inside_;
  bool started_ = false;
};

}  // namespace engine::ui
