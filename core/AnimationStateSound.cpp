/*
 * Ties a sound to an animator state: Start registers a hook that calls the subclass's
 * OnStateEnter, which can get its manager from Audio.
 */
#include "core/AnimationStateSound.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace core {

void AnimationStateSound::Start() {
  if (!animator) animator = gameObject().GetComponent<engine::ui::Animator>();
  if (!animator) {
    engine::Log::Error("animation sound on " + gameObject().Path() + " has no animator");
    return;
  }
  // The hook outlives nothing: it checks that this component still exists.
  animator->AddStateEnterHook(state, [this, alive = lifetime()] {
    // The lifetime check must come first, because isActiveAndEnabled already touches this
    // component.
    if (engine::Alive(alive) && isActiveAndEnabled()) OnStateEnter();
  });
}

AudioManager* AnimationStateSound::Audio() {
  // A manager set on the component wins over the game's.
  if (audioManager) return audioManager;
  if (GameManager::instance && GameManager::instance->audioManager) return GameManager::instance->audioManager;
  engine::Log::Error("animation sound on " + gameObject().Path() + ": no audio manager");
  return nullptr;
}

}  // namespace core
