// A shop button's little show: its particles on demand, and a "click" pulse of its animator.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Animator;
}

namespace puzzle {

class clickManager : public engine::Component {
 public:
  engine::ui::Animator* anim = nullptr;
  engine::GameObject* StoreButt = nullptr;
  engine::GameObject* Parti = nullptr;

  // Takes the animator of StoreButt.
  void Start() override;
  void PlayPar();
  void startStore();
};

}  // namespace puzzle
