// The tick of a spinning wheel: each pin that passes into this object's trigger area ticks
// once. The wheel reports each entering object by the by-name message "OnTriggerEnter2D";
// pins are the objects named "Pin".
#pragma once
#include "engine/core/Component.h"

namespace engine { class GameObject; }

namespace core {

class AudioManager;

class WheelSound : public engine::Component {
 public:
  WheelSound();
  AudioManager* audioManager = nullptr;  // GameManager.instance.audioManager when not set

  void OnTriggerEnter2D(engine::GameObject* other);
};

}  // namespace core
