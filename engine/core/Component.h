// A behaviour attached to a GameObject. Lifecycle: Awake when created on an active object
// (or when the object first becomes active), OnEnable/OnDisable with activation, Start before
// its first Update, Update and LateUpdate each frame, OnApplicationPause/OnApplicationQuit,
// OnDestroy when its object is destroyed or its scene unloads.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

  // Routines run on the main thread and end with this component.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Handlers of by-name messages; several components of one object may answer the same name.
  bool AnswersTo(const std::string& name) const;
  void Receive(const std::string& name, const MessageArg& arg);

  // Expired once this component is gone.
  std::weak_ptr<const void> lifetime() const { return alive_; }

  // Bits naming what this component is, for the walks that run every frame (drawing, hit
  // tests): a mask test in place of a dynamic_cast, which compares type names. 0: nothing the
  // engine walks for; the UI kinds (engine/ui/Kind.h) set theirs.
  virtual uint32_t kindBits() const { return 0; }

 protected:
  Component();
  void Answers(std::string name, std::function<void()> handler);
  void Answers(std::string name, std::function<void(const MessageArg&)> handler);

 private:
  friend class GameObject;
  friend class App;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
  std::shared_ptr<const void> alive_;
  std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> handlers_;
};

// True while the component behind the lifetime token exists.
inline bool Alive(const std::weak_ptr<const void>& token) { return !token.expired(); }

}  // namespace engine
