/*
 * Plays the wheel's tick through AudioManager when an object named "Pin" enters, answering a
 * by-name message and falling back to GameManager's audio manager when none is set here.
 */
#include "core/WheelSound.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"

namespace core {

WheelSound::WheelSound() {
  Answers("OnTriggerEnter2D", [this](const engine::MessageArg& a) {
    if (auto* o = std::get_if<engine::GameObject*>(&a)) OnTriggerEnter2D(*o);
  });
}

void WheelSound::OnTriggerEnter2D(engine::GameObject* other) {
  if (!other || other->name() != "Pin") return;
  // The manager is looked up at each hit, so one that appears later is still found; with neither
  // source the hit stays silent.
  AudioManager* a = audioManager ? audioManager : (GameManager::instance ? GameManager::instance->audioManager : nullptr);
  if (a) a->PlayNormalSoundeffects(a->wheel);
}

}  // namespace core
