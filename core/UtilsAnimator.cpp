// The animation-state helpers of Utils over the engine's animator (one layer, triggers, states
// with clip lengths): the forms that drive a state by its trigger or at once and call back when
// it has played, a state's normalized time, and a clip's length from clip records.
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

// The engine's animator has one layer; any other is a caller's mistake, said once per call.
bool LayerServed(int layer, const std::string& state) {
  if (layer == 0) return true;
  engine::Log::Error("AnimatorPlay: the animator has one layer; layer " + std::to_string(layer) + " asked for " + state);
  return false;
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
  bool played = !LayerServed(layer, state);  // another layer: the caller goes on as if it had played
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
  if (!animator || layer != 0 || !animator->IsInState(state)) return 0;
  return Played(*animator);
}

}  // namespace core
