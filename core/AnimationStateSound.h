// The base of the sounds an animation state plays on entry: put it on the animator's object,
// name the state, and OnStateEnter runs whenever the animator enters that state. The sounds go
// through the game's AudioManager (GameManager.instance.audioManager unless one is set).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Animator.h"

namespace core {

class AudioManager;

class AnimationStateSound : public engine::Component {
 public:
  // The animator and state it listens to; the animator on its own object when not set.
  engine::ui::Animator* animator = nullptr;
  std::string state;
  AudioManager* audioManager = nullptr;

  void Start() override;
  virtual void OnStateEnter() = 0;

 protected:
  // The manager to play through, or nullptr (logged) when the game has none.
  AudioManager* Audio();
};

}  // namespace core
