/*
 * Owns a scene's root objects and resolves slash-separated paths among them. Adding, detaching or
 * destroying roots ends with GameObject::HierarchyChanged.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::~Scene() {
  DestroyAll();
  GameObject::HierarchyChanged();
}

GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  // Without a slash, substr takes the whole path. "Canvas/Menu/Play" splits into "Canvas" and
  // "Menu/Play"; if one "Canvas" lacks the rest, later roots of that name are still tried.
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head || r->destroyPending()) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
  object->SetSceneRecursive(this);
  roots_.push_back(std::move(object));
  GameObject::HierarchyChanged();
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* object) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == object) {
      // Ownership leaves the slot first, so erase drops an empty pointer and the object survives.
      auto out = std::move(*it);
      roots_.erase(it);
      GameObject::HierarchyChanged();
      return out;
    }
  }
  return nullptr;
}

int Scene::RootIndex(const GameObject* object) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == object) return static_cast<int>(i);
  return -1;
}

void Scene::DestroyAll() {
  // DestroyTree runs on every root before the first is freed.
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->DestroyTree();
  while (!roots_.empty()) roots_.pop_back();
  GameObject::HierarchyChanged();
}

}  // namespace engine
