// The base of all tweens: a factor running from 0 to 1 (forward) or 1 to 0 (reverse) over
// `duration` seconds after `delay`, eased by `method`, mapped by the kind onto a value between
// its from and to. Tweens advance in the frame's late phase by game time (Time::deltaTime),
// or by real time with ignoreTimeScale.
//
// Contract:
//  - A new tween is idle: it changes nothing until it is played. enabled() means "running":
//    it turns false when a Once tween ends, and setEnabled(true) resumes it.
//  - PlayForward/PlayReverse/Play set the direction and run from the current factor; the delay
//    counts from the first frame after ResetToBeginning (or after the first play).
//  - ResetToBeginning puts the factor at the start of the current direction (0 forward, 1 in
//    reverse) and shows that value at once.
//  - A Once tween ends exactly on its end value (to forward, from in reverse), then turns
//    itself off and runs onFinished (clear it, add to it, any time; during the run
//    Tween::current() is the finishing tween). Loop restarts, PingPong turns back; neither ends.
//  - tweenGroup sorts tweens for TweenGroup players (0 by default).
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventList.h"

namespace engine::ui {

class Tween : public Component {
 public:
  enum class Style { Once, Loop, PingPong };
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

  Tween();
  ~Tween() override;

  Style style = Style::Once;
  Method method = Method::Linear;
  float duration = 1;
  float delay = 0;
  bool ignoreTimeScale = false;
  int tweenGroup = 0;
  // Optional curve over the eased factor (0..1 in, any value out).
  std::function<float(float)> curve;
  Actions onFinished;

  // Raw factor (before easing), 0..1.
  float tweenFactor() const { return factor_; }
  void setTweenFactor(float f);
  bool forward() const { return amountSign_ > 0; }
  bool running() const { return enabled(); }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Plays in the other direction from where it stands.
  void Toggle();
  void ResetToBeginning();
  // Shows the value at a raw factor; isFinished says whether this is the final sample.
  void Sample(float factor, bool isFinished);

  // Copy the target's present value into from / to.
  virtual void SetStartToCurrentValue() = 0;
  virtual void SetEndToCurrentValue() = 0;

  static Tween* current();

  // Engine: advance every running tween by one frame (App's late phase, installed by UI).
  static void AdvanceAll();
  // Advance this tween by `seconds` (AdvanceAll calls it with the frame's delta).
  void Advance(float seconds);

 protected:
  // Apply the eased factor to the target.
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  void OnEnable() override;
  // Begin(): from the start, forward, once, for `seconds` (0: straight to the end).
  void Restart(float seconds);

 private:
  float factor_ = 0;
  float amountSign_ = 1;
  bool started_ = false;
  float delayLeft_ = 0;
  size_t registryIndex_ = 0;  // its place among all tweens (AdvanceAll keeps it up to date)
};

// Eases a raw factor 0..1.
float Ease(Tween::Method method, float t);

}  // namespace engine::ui
