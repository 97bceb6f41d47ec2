// A reference to a scene object or component that reads as empty once its target is gone,
// so a sender configured in the scene never calls into a destroyed object.
#pragma once
#include <memory>

namespace shell {

template <typename T>
class SceneRef {
 public:
  SceneRef() = default;
  SceneRef(T* target) { reset(target); }  // NOLINT: assigned like a plain pointer
  SceneRef& operator=(T* target) {
    reset(target);
    return *this;
  }

  T* get() const { return alive_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  void reset(T* target) {
    target_ = target;
    alive_ = target ? target->lifetime() : std::weak_ptr<const void>();
  }
  T* target_ = nullptr;
  std::weak_ptr<const void> alive_;
};

}  // namespace shell
