#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::ui {

void Animator::AddState(const std::string& name, float clipLength, bool loop) {
  State& s = states_[name];
  s.length = clipLength < 0 ? 0 : clipLength;
  s.loop = loop;
  if (default_.empty()) default_ = name;
}

void Animator::AddTransition(const std::string& from, const std::string& to, const std::string& trigger) {
  transitions_.push_back({from, to, trigger});
}

void Animator::AddExitTransition(const std::string& from, const std::string& to) { transitions_.push_back({from, to, ""}); }

void Animator::AddSampler(const std::string& state, std::function<void(float)> sampler) {
  states_[state].samplers.push_back(std::move(sampler));
}

void Animator::AddStateEnterHook(const std::string& state, std::function<void()> hook) {
  states_[state].enterHooks.push_back(std::move(hook));
}

void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

bool Animator::HasState(const std::string& name) const { return states_.count(name) > 0; }

float Animator::ClipLength(const std::string& state) const {
  auto it = states_.find(state);
  return it == states_.end() ? 0 : it->second.length;
}

float Animator::normalizedTime() const {
  float len = currentClipLength();
  return len > 0 ? time_ / len : 1;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  if (!HasState(state)) {
    Log::Error("ui: animator on '" + gameObject().name() + "' has no state '" + state + "'");
    return;
  }
  Enter(state, normalizedTime * ClipLength(state));
}

void Animator::Enter(const std::string& state, float time) {
  current_ = state;
  time_ = time;
  auto hooks = states_[state].enterHooks;  // a hook may add hooks
  for (auto& h : hooks) h();
  onStateEnter.Invoke(state);
}

void Animator::Start() {
  if (current_.empty() && !default_.empty()) Enter(default_, 0);
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::Advance(float seconds) {
  if (current_.empty()) {
    if (default_.empty()) return;
    Enter(default_, 0);
  }
  time_ += seconds * speed;
  // Triggers first: the first transition of this state (or of any state) whose trigger is set.
  for (const Transition& t : transitions_) {
    if (t.trigger.empty() || !(t.from.empty() || t.from == current_) || !triggers_.count(t.trigger)) continue;
    triggers_.erase(t.trigger);
    Enter(t.to, 0);
    break;
  }
  State& s = states_[current_];
  if (s.length > 0 && time_ >= s.length) {
    const Transition* exit = nullptr;
    for (const Transition& t : transitions_)
      if (t.trigger.empty() && t.from == current_) {
        exit = &t;
        break;
      }
    if (exit) {
      float left = time_ - s.length;
      Enter(exit->to, 0);
      State& next = states_[current_];
      time_ = next.length > 0 ? std::fmin(left, next.length) : 0;
    } else if (s.loop) {
      time_ = std::fmod(time_, s.length);
    } else {
      time_ = s.length;
    }
  }
  State& now = states_[current_];
  float n = normalizedTime();
  auto samplers = now.samplers;
  for (auto& f : samplers) f(n);
}

}  // namespace engine::ui
