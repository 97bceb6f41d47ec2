// The animation-state helpers of Utils over the engine's animator (layers, triggers, states with
// clip lengths, float parameters that scale a state's speed, cross-fades): the forms that drive a
// state and call back when it has played, a state's normalized time, and a clip's length from
// clip records.
#include <algorithm>

#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"

namespace core {

namespace {

float Played(const engine::ui::Animator& a) { return std::clamp(a.normalizedTime(), 0.0f, 1.0f); }

// Once current: played when its time reaches the end, or when the animator has already moved on
// (a state whose clip end leads to another is left in the frame it ends).
bool HasPlayed(const engine::ui::Animator& a, const std::string& state) {
  return !a.IsInState(state) || Played(a) >= 1;
}

float Played(const engine::ui::Animator& a, int layer) { return std::clamp(a.normalizedTime(layer), 0.0f, 1.0f); }

// A state asked for on a layer it is not on can never become current there; said once per call,
// and the caller goes on as if it had played rather than waiting forever.
bool LayerServed(const engine::ui::Animator& a, int layer, const std::string& state) {
  if (a.LayerOf(state) == layer) return true;
  engine::Log::Error("AnimatorPlay: no state " + state + " on layer " + std::to_string(layer));
  return false;
}

// Waits by ends of frames until `done` holds; false when the animator went first.
engine::Routine WaitFor(std::weak_ptr<const void> alive, std::function<bool()> done, bool* ok) {
  *ok = false;
  while (!done()) {
    co_await engine::EndOfFrame();
    if (alive.expired()) co_return;
  }
  *ok = true;
}

// With a positive speed, until the clamped time reaches 0.95; with a negative one, until it falls
// to 0.01. A state another one has replaced counts as played.
engine::Routine WaitNearEnd(engine::ui::Animator* a, int layer, std::string state, int sign, bool* ok) {
  co_await WaitFor(a->lifetime(), [=] {
    if (!a->IsInState(layer, state)) return true;
    float n = Played(*a, layer);
    return sign > 0 ? n >= 0.95f : n <= 0.01f;
  }, ok);
}

// The cross-fading play: fade in (from the end when reversed), set the speed parameter, fade
// again and wait for the state to play through, forwards or from its end back to its start.
engine::Routine CrossFadeAndPlay(engine::ui::Animator* a, int layer, std::string state, float transition,
                                 std::string parameter, float value, bool reverse, bool fromCurrentTime,
                                 std::function<void()> onStart, bool* ok) {
  *ok = false;
  auto alive = a->lifetime();
  if (!LayerServed(*a, layer, state)) {
    *ok = true;
    co_return;
  }
  if (!a->IsInState(layer, state)) a->CrossFade(state, transition, layer, reverse ? 1.0f : 0.0f);
  bool current = false;
  co_await WaitFor(alive, [=] { return a->IsInState(layer, state); }, &current);
  if (!current) co_return;
  if (onStart) onStart();
  a->SetFloat(parameter, reverse ? -value : value);
  a->CrossFade(state, transition, layer, fromCurrentTime ? Played(*a, layer) : (reverse ? 1.0f : 0.0f));
  bool played = false;
  if (reverse) {
    // First at its end, then down to its start. A reversed state that starts below its end
    // never shows exactly 1, so turning back counts as having been at the end.
    bool atEnd = false;
    float prev = -1;
    co_await WaitFor(alive, [=, &atEnd, &prev] {
      if (!a->IsInState(layer, state)) return true;
      if (a->IsInTransition(layer)) return false;
      float n = Played(*a, layer);
      bool over = false;
      if (!atEnd) atEnd = n >= 1 || (prev >= 0 && n < prev);
      else over = n <= 0;
      prev = n;
      return over;
    }, &played);
  } else {
    co_await WaitFor(alive, [=] {
      return !a->IsInState(layer, state) || (!a->IsInTransition(layer) && Played(*a, layer) >= 1);
    }, &played);
  }
  *ok = played;
}

// Fires the state's trigger and waits until it is current and has played (by ends of frames);
// true unless the animator went first.
engine::Routine TriggerAndWait(engine::ui::Animator* animator, std::string state, bool* played) {
  auto alive = animator->lifetime();
  animator->SetTrigger(state);
  while (!animator->IsInState(state)) {
    co_await engine::EndOfFrame();
    if (alive.expired()) co_return;
  }
  while (!HasPlayed(*animator, state)) {
    co_await engine::EndOfFrame();
    if (alive.expired()) co_return;
  }
  *played = true;
}

}  // namespace

engine::Routine Utils::AnimatorPlay(engine::ui::Animator* animator, std::string state, std::function<void()> onDone) {
  if (!animator) co_return;
  bool played = false;
  co_await TriggerAndWait(animator, state, &played);
  if (played && onDone) onDone();
}

engine::Routine Utils::AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                    std::function<void()> onDone) {
  if (!animator) co_return;
  auto alive = animator->lifetime();
  co_await engine::EndOfFrame();
  if (alive.expired()) co_return;
  bool played = !LayerServed(*animator, layer, state);
  if (!played) co_await TriggerAndWait(animator, state, &played);
  if (played && onDone) onDone();
}

engine::Routine Utils::AnimatorPlayForced(engine::ui::Animator* animator, std::string state,
                                          std::function<void()> onDone, bool force, bool log) {
  if (!animator) co_return;
  auto alive = animator->lifetime();
  if (log) engine::Log::Info("AnimatorPlay: " + state + "  " + std::to_string(engine::Time::frameCount()));
  bool played = false;
  if (force) {
    animator->Play(state, 0);
    while (!HasPlayed(*animator, state)) {
      co_await engine::EndOfFrame();
      if (alive.expired()) co_return;
    }
    played = true;
  } else {
    co_await engine::EndOfFrame();
    if (alive.expired()) co_return;
    co_await TriggerAndWait(animator, state, &played);
  }
  if (played && onDone) onDone();
}

engine::Routine Utils::AnimatorPlay(engine::ui::Animator* animator, std::string state, std::function<void()> onDone,
                                    bool force) {
  return AnimatorPlayForced(animator, std::move(state), std::move(onDone), force, true);
}

engine::Routine Utils::AnimatorPlay(engine::ui::Animator* animator, std::string state, std::function<void()> onDone,
                                    bool force, bool /*resume: changes nothing*/) {
  return AnimatorPlayForced(animator, std::move(state), std::move(onDone), force, false);
}

engine::Routine Utils::AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                    float transitionSpeed, std::string parameter, float value, bool reverse,
                                    bool nomalizedTime, std::function<void()> onDone) {
  if (!animator) co_return;
  bool played = false;
  co_await CrossFadeAndPlay(animator, layer, state, transitionSpeed, parameter, value, reverse, nomalizedTime,
                            nullptr, &played);
  if (played && onDone) onDone();
}

engine::Routine Utils::AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                    std::string parameter, float value, bool nomalizedTime,
                                    std::function<void()> onStart, std::function<void()> onDone) {
  if (!animator) co_return;
  auto alive = animator->lifetime();
  co_await engine::EndOfFrame();
  if (alive.expired()) co_return;
  animator->SetFloat(parameter, value);
  int sign = value >= 0 ? 1 : -1;
  if (onStart) onStart();
  if (!LayerServed(*animator, layer, state)) {
    if (onDone) onDone();
    co_return;
  }
  float from = sign > 0 ? 0.0f : 1.0f;
  if (!nomalizedTime) {
    animator->Play(state, layer, from);
  } else if (!animator->IsInState(layer, state) || animator->IsInTransition(layer)) {
    animator->Play(state, layer, from);
    bool current = false;
    co_await WaitFor(alive, [=] { return animator->IsInState(layer, state); }, &current);
    if (!current) co_return;
  }
  bool played = false;
  co_await WaitNearEnd(animator, layer, state, sign, &played);
  if (played && onDone) onDone();
}

engine::Routine Utils::AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                    std::string parameter, float value, float nomalizedTime,
                                    std::function<void()> onStart, std::function<void()> onDone) {
  if (!animator) co_return;
  auto alive = animator->lifetime();
  co_await engine::EndOfFrame();
  if (alive.expired()) co_return;
  if (onStart) onStart();
  animator->SetFloat(parameter, value);
  if (!LayerServed(*animator, layer, state)) {
    if (onDone) onDone();
    co_return;
  }
  animator->Play(state, layer, nomalizedTime);
  bool played = false;
  co_await WaitFor(alive, [=] { return animator->IsInState(layer, state); }, &played);
  if (!played) co_return;
  co_await WaitNearEnd(animator, layer, state, value >= 0 ? 1 : -1, &played);
  if (played && onDone) onDone();
}

engine::Routine Utils::AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                    std::string parameter, float value, bool nomalizedTime,
                                    std::function<void()> onDone) {
  if (!animator) co_return;
  auto alive = animator->lifetime();
  animator->SetFloat(parameter, value);
  if (!LayerServed(*animator, layer, state)) {
    if (onDone) onDone();
    co_return;
  }
  if (!animator->IsInState(layer, state)) animator->CrossFade(state, 0, layer);
  else if (!nomalizedTime) animator->Play(state, layer, 0);
  bool played = false;
  co_await WaitFor(alive, [=] { return animator->IsInState(layer, state) && !animator->IsInTransition(layer); },
                   &played);
  if (!played) co_return;
  co_await WaitNearEnd(animator, layer, state, value >= 0 ? 1 : -1, &played);
  if (played && onDone) onDone();
}

engine::Routine Utils::AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                    std::string parameter, float value, bool reverse, bool nomalizedTime,
                                    std::function<void()> onStart, std::function<void()> onEnd) {
  if (!animator) co_return;
  bool played = false;
  co_await CrossFadeAndPlay(animator, layer, state, 0, parameter, value, reverse, nomalizedTime, std::move(onStart),
                            &played);
  if (played && onEnd) onEnd();
}

engine::Routine Utils::AnimatorPlay(engine::ui::Animator* animator, int layer, std::string state,
                                    std::string parameter, float value, bool reverse, bool nomalizedTime,
                                    float transitionSpeed, std::function<void()> onDone) {
  if (!animator) co_return;
  auto alive = animator->lifetime();
  if (LayerServed(*animator, layer, state) && !animator->IsInState(layer, state)) {
    animator->SetTrigger(state);
    bool current = false;
    co_await WaitFor(alive, [=] { return animator->IsInState(layer, state); }, &current);
    if (!current) co_return;
  }
  bool played = false;
  co_await CrossFadeAndPlay(animator, layer, state, transitionSpeed, parameter, value, reverse, nomalizedTime,
                            nullptr, &played);
  if (played && onDone) onDone();
}

void Utils::NormilizedAnimator(engine::ui::Animator* animator) {
  if (!animator) return;
  for (int layer = 0; layer < animator->layerCount(); ++layer) {
    const std::string state = animator->currentStateName(layer);
    if (state.empty() || animator->IsLooping(state)) continue;
    // Back to the end or the start on the state's own layer: taken literally, the fade would go
    // to layer 1 or 0 whatever layer the state is on, which names a state that is not there.
    float n = animator->unclampedNormalizedTime(layer);
    if (n > 1.3f) animator->CrossFade(state, 0, layer, 1);
    else if (n < -0.5f) animator->CrossFade(state, 0, layer, 0);
  }
}

float Utils::GetClipLength(const std::string& clipName, const std::vector<AnimationClipInfo>& clips) {
  if (clips.empty()) {
    engine::Log::Error("GetClipLength: no clip records for " + clipName);
    return 0;
  }
  engine::Log::Info(clipName + "  " + std::to_string(clips.size()) + "  " + clips.front().name);
  for (const AnimationClipInfo& c : clips)
    if (c.name == clipName) return c.length;
  return 0;
}

float Utils::GetClipNormalizedtime(const engine::ui::Animator* animator, int layer, const std::string& state) {
  if (!animator || !animator->IsInState(layer, state)) return 0;
  return Played(*animator, layer);
}

}  // namespace core
