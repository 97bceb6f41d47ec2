// Drives its sprite's fill amount from a field an animation sets.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace shell {

class UIFillSprite : public engine::Component {
 public:
  float fillAmount = 1;

  void Start() override;
  void Update() override;

 private:
  engine::ui::Sprite* sprite_ = nullptr;
};

}  // namespace shell
