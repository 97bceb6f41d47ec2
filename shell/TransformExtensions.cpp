/*
 * Resets, reparents and empties scene objects; a null object is ignored.
 */
#include "shell/TransformExtensions.h"

#include <vector>

namespace shell {

void TransformExtensions::Reset(engine::GameObject* tr) {
  if (!tr) return;
  tr->setLocalPosition({0, 0});
  tr->setLocalRotation(0);
  tr->setLocalScale({1, 1});
}

void TransformExtensions::SetParentReset(engine::GameObject* tr, engine::GameObject* parent) {
  if (!tr) return;
  tr->SetParent(parent);
  // Runs after SetParent, so the zeroed local values are relative to the new parent.
  Reset(tr);
}

void TransformExtensions::DestroyChildrens(engine::GameObject* tr) {
  if (!tr) return;
  // Collected first, so the walk over the children ends before Destroy is called.
  std::vector<engine::GameObject*> children;
  tr->ForEachChild([&](engine::GameObject* c) { children.push_back(c); });
  for (engine::GameObject* c : children) engine::GameObject::Destroy(c);
}

}  // namespace shell
