/*
 * Runs a component's own side of its lifecycle: enabling, routines and by-name messages.
 * setEnabled works on the same awoken_ and enabledCalled_ flags as GameObject's activation walks,
 * so each side knows what the other has already called. Answers stores handlers in order of
 * registration, and Receive runs the matching ones.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Component::Component() : alive_(std::make_shared<int>(0)) {}

// OnDestroy is not called here because the derived part is already gone; DestroyTree and
// RemoveComponent call it earlier.
Component::~Component() {
  Routines::StopAll(this);
  GameObject::HierarchyChanged();
}

void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  GameObject::HierarchyChanged();
  enabled_ = value;
  // Before Awake, or on an inactive object, only the flag changes; ActivateHierarchy reads it
  // later.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  if (value) {
    enabledCalled_ = true;
    OnEnable();
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Routines::Stop(id); }
void Component::StopAllRoutines() { Routines::StopAll(this); }

void Component::Answers(std::string name, std::function<void()> handler) {
  handlers_.emplace_back(std::move(name), [h = std::move(handler)](const MessageArg&) { h(); });
}

void Component::Answers(std::string name, std::function<void(const MessageArg&)> handler) {
  handlers_.emplace_back(std::move(name), std::move(handler));
}

bool Component::AnswersTo(const std::string& name) const {
  for (auto& [n, h] : handlers_)
    if (n == name) return true;
  return false;
}

void Component::Receive(const std::string& name, const MessageArg& arg) {
  // Index walk: a handler may register further handlers.
  for (size_t i = 0; i < handlers_.size(); ++i) {
    if (handlers_[i].first != name) continue;
    auto handler = handlers_[i].second;  // copy: the list may grow while it runs
    handler(arg);
  }
}

}  // namespace engine
