// A small state machine for animations: named states with clip lengths on one or more layers,
// transitions taken on named triggers or at the end of a state's clip, cross-fades, float
// parameters that scale a state's playback speed (a negative value plays it backwards),
// state-enter hooks, and optional samplers that move things while a state plays. It advances by
// game time in Update.
//
//   auto* a = obj->AddComponent<Animator>();
//   a->AddState("Idle", 1.0f, /*loop=*/true);
//   a->AddState("Open", 0.5f);
//   a->AddTransition("Idle", "Open", "open");   // trigger "open" moves Idle -> Open
//   a->AddExitTransition("Open", "Opened");      // when Open's clip ends
//   a->SetTrigger("open");
//
// A trigger stays set until a transition uses it (or ResetTrigger); a trigger no transition of
// the current state uses waits. A transition from "" leaves any state of the target's layer.
// The first state added to a layer is its default one, entered when the animator starts.
// State names are unique across layers; the layer-less accessors speak of layer 0.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventList.h"

namespace engine::ui {

class Animator : public Component {
 public:
  void AddState(const std::string& name, float clipLength, bool loop = false, int layer = 0);
  void AddTransition(const std::string& from, const std::string& to, const std::string& trigger);
  void AddExitTransition(const std::string& from, const std::string& to);
  // The state plays at `speed` times the value of this float parameter (1 while it is unset).
  void SetSpeedParameter(const std::string& state, const std::string& parameter);
  // Runs each frame the state plays, with its normalized time (0..1; loops wrap).
  void AddSampler(const std::string& state, std::function<void(float normalizedTime)> sampler);
  // Runs when the state is entered.
  void AddStateEnterHook(const std::string& state, std::function<void()> hook);
  // Runs on entering any state, with its name.
  EventList<const std::string&> onStateEnter;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;  // 0 when unset
  // Jumps to a state (on its own layer); ends a cross-fade in progress there.
  void Play(const std::string& state, float normalizedTime = 0);
  // The same, checking that the state belongs to `layer` (a mismatch is logged and ignored).
  void Play(const std::string& state, int layer, float normalizedTime);
  // Moves the layer to the state over `normalizedDuration` of the state's clip, starting it at
  // `normalizedOffset`; the layer reports its old state until the fade ends. A duration of 0
  // switches at once. The state must belong to `layer` (else logged and ignored).
  void CrossFade(const std::string& state, float normalizedDuration, int layer = 0, float normalizedOffset = 0);

  int layerCount() const { return static_cast<int>(layers_.size()); }
  int LayerOf(const std::string& state) const;  // -1 for an unknown state
  const std::string& currentStateName(int layer = 0) const;
  bool IsInState(const std::string& name) const;  // current on its own layer
  bool IsInState(int layer, const std::string& name) const { return currentStateName(layer) == name; }
  bool IsInTransition(int layer = 0) const;
  float currentClipLength() const { return ClipLength(currentStateName(0)); }
  float ClipLength(const std::string& state) const;  // 0 for an unknown state
  bool IsLooping(const std::string& state) const;
  float stateTime() const { return layers_.empty() ? 0 : layers_[0].time; }
  // Held to 0..1 for a state that does not loop; wraps for one that does.
  float normalizedTime() const { return normalizedTime(0); }
  float normalizedTime(int layer) const;
  // Keeps counting past the end (and below 0 when played backwards) for a state that does not
  // loop; the same as normalizedTime for one that does.
  float unclampedNormalizedTime(int layer = 0) const;
  bool HasState(const std::string& name) const;
  float speed = 1;

  void Start() override;
  void Update() override;
  // Steps the state machine by `seconds` (Update calls it with the frame's delta).
  void Advance(float seconds);

 private:
  struct State {
    float length = 0;
    bool loop = false;
    int layer = 0;
    std::string speedParameter;
    std::deque<std::function<void(float)>> samplers;
    std::vector<std::function<void()>> enterHooks;
  };
  struct Transition {
    std::string from, to, trigger;  // empty trigger: at the clip's end
  };
  struct Layer {
    std::string defaultState;
    std::string current;
    State* state = nullptr;  // current's entry (map entries stay put), looked up once per entry
    float time = 0;   // held to 0..length (wrapped for a loop)
    float raw = 0;    // unbounded
    std::string fadeTo;  // a cross-fade in progress
    float fadeLeft = 0;
    float fadeTime = 0;  // where the incoming state is
  };
  // Game seconds until a layer's clip changes anything (0: it does every frame; infinity: a
  // loop that samples nothing, or a clip at its end that stays there), so a window with
  // nothing else due may sleep until then.
  double SecondsToNextChange() const;
  Layer* LayerFor(int layer);
  const Layer* LayerFor(int layer) const;
  void Enter(int layer, const std::string& state, float time);
  float StateSpeed(const State& s) const;
  void Step(int layer, float seconds);
  std::map<std::string, State> states_;
  std::vector<Transition> transitions_;
  std::set<std::string> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::vector<Layer> layers_;
};

}  // namespace engine::ui
