// Fades a volume between two values through a setter (the UI layer knows no audio: the
// caller binds it, e.g. to an audio source's SetVolume).
#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class TweenVolume : public Tween {
 public:
  float from = 0;
  float to = 1;
  std::function<float()> get;        // the present volume (for SetStart/EndToCurrentValue)
  std::function<void(float)> set;    // applies a volume

  float value() const { return get ? get() : value_; }
  void setValue(float v);

  static TweenVolume* Begin(GameObject* object, float duration, float to);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  float value_ = 0;
};

}  // namespace engine::ui
