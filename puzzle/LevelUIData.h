// A level's entry of a level list (icon, lock, number, shine, particles). The scene may wire
// its start; it starts nothing itself.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Label;
}

namespace puzzle {

class LevelUIData : public engine::Component {
 public:
  engine::GameObject* levelIcon = nullptr;
  engine::GameObject* lockIcon = nullptr;
  engine::ui::Label* levelNumber = nullptr;
  engine::GameObject* shine = nullptr;
  engine::GameObject* levelparticle = nullptr;

  void StartLevel(int level);
};

}  // namespace puzzle
