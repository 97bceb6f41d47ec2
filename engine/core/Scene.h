// A loaded scene: its root objects, in creation order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& name() const { return name_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* root(int i) const { return roots_[i].get(); }
  // A root object by name, or a path below one ("Canvas/Menu/Play").
  GameObject* Find(std::string_view path) const;

  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> DetachRoot(GameObject* object);
  int RootIndex(const GameObject* object) const;
  void DestroyAll();

 private:
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
