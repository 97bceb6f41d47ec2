// A small state machine for animations: named states with clip lengths, transitions taken on
// named triggers or at the end of a state's clip, state-enter hooks, and optional samplers that
// move things while a state plays. It advances by game time in Update.
//
//   auto* a = obj->AddComponent<Animator>();
//   a->AddState("Idle", 1.0f, /*loop=*/true);
//   a->AddState("Open", 0.5f);
//   a->AddTransition("Idle", "Open", "open");   // trigger "open" moves Idle -> Open
//   a->AddExitTransition("Open", "Opened");      // when Open's clip ends
//   a->SetTrigger("open");
//
// A trigger stays set until a transition uses it (or ResetTrigger); a trigger no transition of
// the current state uses waits. A transition from "" leaves any state. The first state added is
// the default one, entered when the animator starts.
#pragma once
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
  void AddState(const std::string& name, float clipLength, bool loop = false);
  void AddTransition(const std::string& from, const std::string& to, const std::string& trigger);
  void AddExitTransition(const std::string& from, const std::string& to);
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
  // Jumps to a state.
  void Play(const std::string& state, float normalizedTime = 0);

  const std::string& currentStateName() const { return current_; }
  bool IsInState(const std::string& name) const { return current_ == name; }
  float currentClipLength() const { return ClipLength(current_); }
  float ClipLength(const std::string& state) const;  // 0 for an unknown state
  float stateTime() const { return time_; }
  float normalizedTime() const;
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
    std::vector<std::function<void(float)>> samplers;
    std::vector<std::function<void()>> enterHooks;
  };
  struct Transition {
    std::string from, to, trigger;  // empty trigger: at the clip's end
  };
  void Enter(const std::string& state, float time);
  std::map<std::string, State> states_;
  std::vector<Transition> transitions_;
  std::set<std::string> triggers_;
  std::map<std::string, bool> bools_;
  std::string default_;
  std::string current_;
  float time_ = 0;
};

}  // namespace engine::ui
