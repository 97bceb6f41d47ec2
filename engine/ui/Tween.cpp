#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine::ui {

namespace {
std::vector<Tween*>& Registry() {
  static std::vector<Tween*> all;
  return all;
}
Tween*& Current() {
  static Tween* t = nullptr;
  return t;
}
constexpr float kPi = 3.14159265358979f;

float BounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
  if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float Ease(Tween::Method method, float t) {
  // The ends are exact whatever the curve, so a finished tween lands on its end value.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (method) {
    case Tween::Method::Linear: return t;
    case Tween::Method::EaseIn: return 1 - std::sin(0.5f * kPi * (1 - t));
    case Tween::Method::EaseOut: return std::sin(0.5f * kPi * t);
    case Tween::Method::EaseInOut: return t - std::sin(2 * kPi * t) / (2 * kPi);
    case Tween::Method::BounceIn: return 1 - BounceOut(1 - t);
    case Tween::Method::BounceOut: return BounceOut(t);
  }
  return t;
}

Tween::Tween() {
  setEnabled(false);  // idle until played
  registryIndex_ = Registry().size();
  Registry().push_back(this);
}

Tween::~Tween() {
  // Its own slot only: a screen that goes takes hundreds of tweens with it.
  auto& r = Registry();
  if (registryIndex_ < r.size() && r[registryIndex_] == this) r[registryIndex_] = nullptr;
  if (Current() == this) Current() = nullptr;
}

Tween* Tween::current() { return Current(); }

void Tween::OnEnable() { App::KeepAwake(); }  // it runs from the next frame on

void Tween::setTweenFactor(float f) { factor_ = Clamp01(f); }

void Tween::Play(bool forwardDirection) {
  amountSign_ = forwardDirection ? 1.f : -1.f;
  if (!enabled()) {
    started_ = false;
    setEnabled(true);
  }
}

void Tween::Toggle() { Play(!(factor_ > 0 ? forward() : false)); }

void Tween::ResetToBeginning() {
  started_ = false;
  factor_ = amountSign_ < 0 ? 1.f : 0.f;
  Sample(factor_, false);
}

void Tween::Restart(float seconds) {
  duration = seconds;
  style = Style::Once;
  amountSign_ = 1;
  factor_ = 0;
  started_ = false;
  setEnabled(true);
  if (seconds <= 0) {
    factor_ = 1;
    Sample(1, true);
    setEnabled(false);
  }
}

void Tween::Sample(float factor, bool isFinished) {
  float t = Ease(method, Clamp01(factor));
  if (curve) t = curve(t);
  OnUpdate(t, isFinished);
}

void Tween::Advance(float seconds) {
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= seconds;
    if (delayLeft_ > 0) return;
    seconds = -delayLeft_;
    delayLeft_ = 0;
  }
  float perSecond = duration > 0 ? 1.0f / duration : 1e6f;
  factor_ += amountSign_ * perSecond * seconds;
  if (style == Style::Loop) {
    if (factor_ > 1) factor_ -= std::floor(factor_);
    else if (factor_ < 0) factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    if (factor_ > 1) {
      factor_ = 1 - (factor_ - std::floor(factor_));
      amountSign_ = -amountSign_;
    } else if (factor_ < 0) {
      factor_ = -factor_;
      factor_ -= std::floor(factor_);
      amountSign_ = -amountSign_;
    }
  }
  bool done = style == Style::Once && (amountSign_ > 0 ? factor_ >= 1 : factor_ <= 0);
  if (!done) {
    Sample(factor_, false);
    return;
  }
  factor_ = amountSign_ > 0 ? 1.f : 0.f;
  Sample(factor_, true);
  // Off before the finishing actions run, so an action can play the tween again.
  setEnabled(false);
  Tween* previous = Current();
  Current() = this;
  auto alive = lifetime();
  onFinished.Invoke();
  if (!alive.expired()) Current() = previous;
  else if (Current() == nullptr) Current() = previous;
}

void Tween::AdvanceAll() {
  auto& r = Registry();
  size_t kept = 0;
  for (Tween* t : r)
    if (t) {
      t->registryIndex_ = kept;
      r[kept++] = t;
    }
  r.resize(kept);
  // The tweens there are now, in order: one made by a finishing action starts next frame, one
  // destroyed by it leaves its slot empty. Most tweens are idle: their flag is read first.
  const size_t count = r.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = r[i];
    if (!t || !t->enabled() || !t->isActiveAndEnabled()) continue;
    t->Advance(t->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (t->enabled()) App::KeepAwake();  // still running: the next frame moves it on
  }
}

}  // namespace engine::ui
