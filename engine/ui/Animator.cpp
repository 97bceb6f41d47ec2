/*
 * Drives each layer's current state through its clip and decides when the layer changes state.
 * Update steps the layers by the frame's game time, then uses SecondsToNextChange to choose
 * between staying awake and a timed wake. In a step the clock moves first; a due cross-fade, a set
 * trigger and the clip's end follow in that order, and samplers see the result. State changes go
 * through Enter, whose hooks may call back into the animator.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::ui {

namespace {
// Layers are few in practice; a wild layer number must not allocate a wild vector.
constexpr int kMaxLayers = 16;
const std::string kNoState;
}  // namespace

Animator::Layer* Animator::LayerFor(int layer) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  return &layers_[static_cast<size_t>(layer)];
}

const Animator::Layer* Animator::LayerFor(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  return &layers_[static_cast<size_t>(layer)];
}

void Animator::AddState(const std::string& name, float clipLength, bool loop, int layer) {
  if (layer < 0 || layer >= kMaxLayers) {
    Log::Error("ui: animator state '" + name + "' asks for layer " + std::to_string(layer) + "; put on layer 0");
    layer = 0;
  }
  // Lower layers are made too: a first state on layer 2 also creates 0 and 1, which Step skips
  // while they have no state.
  if (static_cast<int>(layers_.size()) <= layer) layers_.resize(static_cast<size_t>(layer) + 1);
  State& s = states_[name];
  s.length = clipLength < 0 ? 0 : clipLength;
  s.loop = loop;
  s.layer = layer;
  Layer& l = layers_[static_cast<size_t>(layer)];
  if (l.defaultState.empty()) l.defaultState = name;
}

void Animator::AddTransition(const std::string& from, const std::string& to, const std::string& trigger) {
  transitions_.push_back({from, to, trigger});
}

void Animator::AddExitTransition(const std::string& from, const std::string& to) { transitions_.push_back({from, to, ""}); }

// A name not added yet gets an entry of length 0 on layer 0, and HasState then reports it. A later
// AddState fills in that entry, keeping its parameter, samplers and hooks.
void Animator::SetSpeedParameter(const std::string& state, const std::string& parameter) {
  states_[state].speedParameter = parameter;
}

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

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0 : it->second;
}

bool Animator::HasState(const std::string& name) const { return states_.count(name) > 0; }

int Animator::LayerOf(const std::string& state) const {
  auto it = states_.find(state);
  return it == states_.end() ? -1 : it->second.layer;
}

float Animator::ClipLength(const std::string& state) const {
  auto it = states_.find(state);
  return it == states_.end() ? 0 : it->second.length;
}

bool Animator::IsLooping(const std::string& state) const {
  auto it = states_.find(state);
  return it != states_.end() && it->second.loop;
}

const std::string& Animator::currentStateName(int layer) const {
  const Layer* l = LayerFor(layer);
  return l ? l->current : kNoState;
}

bool Animator::IsInState(const std::string& name) const {
  int layer = LayerOf(name);
  return layer >= 0 && currentStateName(layer) == name;
}

bool Animator::IsInTransition(int layer) const {
  const Layer* l = LayerFor(layer);
  return l && !l->fadeTo.empty();
}

float Animator::normalizedTime(int layer) const {
  const Layer* l = LayerFor(layer);
  if (!l) return 1;
  float len = l->state ? l->state->length : ClipLength(l->current);
  return len > 0 ? l->time / len : 1;
}

float Animator::unclampedNormalizedTime(int layer) const {
  const Layer* l = LayerFor(layer);
  if (!l) return 1;
  float len = ClipLength(l->current);
  if (len <= 0) return 1;
  return IsLooping(l->current) ? l->time / len : l->raw / len;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  if (!HasState(state)) {
    Log::Error("ui: animator on '" + gameObject().name() + "' has no state '" + state + "'");
    return;
  }
  Enter(LayerOf(state), state, normalizedTime * ClipLength(state));
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (HasState(state) && LayerOf(state) != layer) {
    Log::Error("ui: animator on '" + gameObject().name() + "': state '" + state + "' is not on layer " +
               std::to_string(layer));
    return;
  }
  Play(state, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer, float normalizedOffset) {
  if (!HasState(state) || LayerOf(state) != layer) {
    Log::Error("ui: animator on '" + gameObject().name() + "' has no state '" + state + "' on layer " +
               std::to_string(layer));
    return;
  }
  float len = ClipLength(state);
  if (normalizedDuration <= 0 || len <= 0) {
    Enter(layer, state, normalizedOffset * len);
    return;
  }
  // A length above 0 is set only by AddState, which also made the layer, so the pointer is not
  // null. A 2 s clip with duration 0.25 and offset 0.5 fades for 0.5 s, starting 1 s in.
  Layer& l = *LayerFor(layer);
  l.fadeTo = state;
  l.fadeLeft = normalizedDuration * len;
  l.fadeTime = normalizedOffset * len;
}

void Animator::Enter(int layer, const std::string& state, float time) {
  Layer* l = LayerFor(layer);
  if (!l) return;
  l->current = state;
  State& entered = states_[state];
  l->state = &entered;
  float len = ClipLength(state);
  // time is held to the clip but raw is not: entering a 2 s clip at 3 s gives time 2 and raw 3.
  l->time = len > 0 ? std::clamp(time, 0.0f, len) : 0;
  l->raw = time;
  // Any entry drops the layer's fade. The fields are all set before the hooks run, so a hook reads
  // the new state and may itself move the layer on.
  l->fadeTo.clear();
  auto hooks = entered.enterHooks;  // a hook may add hooks
  for (auto& h : hooks) h();
  onStateEnter.Invoke(state);
}

float Animator::StateSpeed(const State& s) const {
  if (s.speedParameter.empty()) return speed;
  // Looked up directly because GetFloat gives 0 for an unset parameter, which would freeze the
  // state. A speed of 2 with a parameter of -0.5 plays at -1.
  auto it = floats_.find(s.speedParameter);
  return it == floats_.end() ? speed : speed * it->second;
}

void Animator::Start() {
  for (int i = 0; i < layerCount(); ++i) {
    Layer& l = layers_[static_cast<size_t>(i)];
    if (l.current.empty() && !l.defaultState.empty()) Enter(i, l.defaultState, 0);
  }
}

void Animator::Update() {
  Advance(Time::deltaTime());
  // In game seconds: 1 s at a time scale of 0.5 means a wake in 2 s. At a scale of 0 the clips
  // stand still, so no timed wake is asked for.
  const double next = SecondsToNextChange();
  if (next <= 0) App::KeepAwake();
  else if (std::isfinite(next) && Time::timeScale() > 0) App::WakeIn(next / Time::timeScale());
}

double Animator::SecondsToNextChange() const {
  // A set trigger could be taken on the next step, so it keeps frames coming while it stays set.
  if (!triggers_.empty()) return 0;
  double next = std::numeric_limits<double>::infinity();
  for (const Layer& l : layers_) {
    if (!l.fadeTo.empty()) return 0;
    if (!l.state) {
      if (!l.defaultState.empty()) return 0;
      continue;
    }
    const State& s = *l.state;
    const float speed = StateSpeed(s);
    if (s.length <= 0 || speed == 0) continue;
    // A clip that samples moves while it plays (a loop for ever); one that samples nothing
    // changes nothing until it ends, when an exit transition may leave it (or, for one that
    // does not loop, a normalised time of 1 is reached).
    const bool playing = s.loop || l.time < s.length;
    if (playing && !s.samplers.empty()) return 0;
    bool exits = false;
    for (const Transition& t : transitions_)
      if (t.trigger.empty() && t.from == l.current) exits = true;
    if (!s.loop && l.time >= s.length) {
      if (exits) return 0;
      continue;
    }
    if (s.loop && !exits) continue;
    // Time to the clip's end, or to its start when playing backwards: a 2 s clip at 0.5 s takes
    // 0.5 s at speed 3, and 1 s at speed -0.5.
    next = std::min(next, static_cast<double>(speed > 0 ? s.length - l.time : l.time) / std::fabs(speed));
  }
  return std::max(0.0, next);
}

void Animator::Advance(float seconds) {
  for (int i = 0; i < layerCount(); ++i) Step(i, seconds);
}

void Animator::Step(int layer, float seconds) {
  Layer* l = LayerFor(layer);
  if (l->current.empty()) {
    if (l->defaultState.empty()) return;
    Enter(layer, l->defaultState, 0);
    // A hook run by Enter may add a layer and so move the vector's contents; the pointer is
    // fetched again after each Enter.
    l = LayerFor(layer);
  }
  float delta = seconds * StateSpeed(*l->state);
  l->time += delta;
  l->raw += delta;
  // A cross-fade in progress: the incoming state plays along and takes over at the fade's end.
  if (!l->fadeTo.empty()) {
    l->fadeTime += seconds * StateSpeed(states_[l->fadeTo]);
    // The fade counts down by the animator's own speed, without the state's parameter, and by its
    // absolute value, so it ends in reverse play too.
    l->fadeLeft -= std::fabs(seconds * speed);
    if (l->fadeLeft <= 0) {
      // Copied because Enter takes the name by reference and clears fadeTo before passing the name
      // to onStateEnter.
      std::string to = l->fadeTo;
      float at = l->fadeTime;
      Enter(layer, to, at);
      l = LayerFor(layer);
    }
  }
  // Triggers first: the first transition of this state (or of any state of this layer) whose
  // trigger is set.
  for (const Transition& t : transitions_) {
    if (triggers_.empty()) break;  // most frames: nothing to look up
    if (t.trigger.empty() || LayerOf(t.to) != layer || !(t.from.empty() || t.from == l->current) ||
        !triggers_.count(t.trigger))
      continue;
    // Erased before Enter, so a hook that sets the same trigger again leaves it set for a later
    // step. Layers step in index order, so a lower one uses up a shared trigger first.
    triggers_.erase(t.trigger);
    Enter(layer, t.to, 0);
    l = LayerFor(layer);
    break;
  }
  State& s = *l->state;
  if (s.length > 0 && l->time >= s.length) {
    const Transition* exit = nullptr;
    for (const Transition& t : transitions_)
      if (t.trigger.empty() && t.from == l->current) {
        exit = &t;
        break;
      }
    if (exit) {
      // Time past the end carries over: a 0.5 s clip at 0.6 s starts the next state at 0.1 s. One
      // exit is taken per step, so the carry-over is held to the next clip's length.
      float left = l->time - s.length;
      Enter(layer, exit->to, 0);
      l = LayerFor(layer);
      State& next = *l->state;
      l->time = next.length > 0 ? std::fmin(left, next.length) : 0;
      l->raw = l->time;
    } else if (s.loop) {
      l->time = std::fmod(l->time, s.length);
    } else {
      l->time = s.length;
    }
  } else if (l->time < 0) {  // played backwards past its start
    // A 1 s loop at -0.3 goes to 0.7; a state that does not loop stops at 0.
    l->time = s.loop && s.length > 0 ? std::fmod(l->time, s.length) + s.length : 0;
  }
  // State and time are fixed before the samplers run, so if one calls Play, the rest still run for
  // the old state with the old time.
  State& now = *l->state;
  float n = normalizedTime(layer);
  // By index over the samplers there are now: one added meanwhile (a deque keeps the running
  // one in place) samples from the next frame.
  for (size_t i = 0, count = now.samplers.size(); i < count; ++i) now.samplers[i](n);
}

}  // namespace engine::ui
