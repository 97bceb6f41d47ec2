/*
 * Keeps the object tree and drives its components through it. Ownership moves as a unique_ptr
 * between a parent's children_, a scene's roots and the caller of a detach. SetActive and
 * SetParent compare activeInHierarchy before and after a change and then walk the subtree, while
 * each component's awoken_ and enabledCalled_ flags stop a callback from being repeated. Destroy
 * only marks and queues, DestroyTree runs the last callbacks, and the destructor frees the memory.
 * Walks that run callbacks go by index, since a callback may add to the vector and invalidate
 * iterators.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), alive_(std::make_shared<int>(0)) {}

GameObject::~GameObject() {
  HierarchyChanged();
  // Children first, then our components, newest first.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

std::unique_ptr<GameObject> GameObject::MakeDetached(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto obj = MakeDetached(std::move(name));
  GameObject* raw = obj.get();
  if (parent) {
    parent->AdoptChild(std::move(obj));
  } else {
    Scene* scene = SceneManager::SceneForNewObjects();
    scene->AddRoot(std::move(obj));
  }
  return raw;
}

void GameObject::Destroy(GameObject* object) {
  // The flag keeps an object from being queued twice.
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  HierarchyChanged();
  SceneManager::QueueDestroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // A child lives as long as the tree that owns it, so the whole tree is kept by its root.
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  SceneManager::MakePersistent(root);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// A pending Destroy does not count as inactive; only destroyed_, set in DestroyTree, does.
bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return !destroyed_;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  HierarchyChanged();
  // Both states are needed: flipping the flag under an inactive parent changes nothing in the
  // hierarchy, so no callback runs.
  bool wasActive = activeInHierarchy();
  active_ = active;
  bool nowActive = activeInHierarchy();
  if (!wasActive && nowActive) ActivateHierarchy();
  if (wasActive && !nowActive) DeactivateHierarchy();
}

void GameObject::ActivateHierarchy() {
  // The recursion below calls this for every child, and a child switched off by its own flag stops
  // here with its subtree still waiting for Awake.
  if (!activeInHierarchy()) return;
  // A component added by an Awake in this loop was already woken by Attach; its flags make the
  // loop pass over it.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->awoken_) {
      HierarchyChanged();
      c->awoken_ = true;
      c->Awake();
    }
    // Asked again because Awake may have disabled the component or deactivated the object.
    if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ActivateHierarchy();
}

void GameObject::DeactivateHierarchy() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->enabledCalled_) {
      // Cleared before the call, so a nested deactivation does not send OnDisable again.
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    Routines::StopAll(c);
  }
  // A child that is off by its own flag was not active before either, so it has nothing to undo.
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->DeactivateHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before Awake, which may use gameObject(); the component's constructor ran without it.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  HierarchyChanged();
  // Otherwise Awake and OnEnable are left to a later ActivateHierarchy.
  if (activeInHierarchy() && !SceneManager::IsBuildingSuspended()) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && activeInHierarchy()) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
    }
  }
}

void GameObject::RemoveComponent(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
  if (it == components_.end()) return;
  // OnDisable and OnDestroy go only to a component that had the matching OnEnable or Awake, and
  // both run before the erase deletes it.
  if (c->enabledCalled_) c->OnDisable();
  if (c->awoken_) c->OnDestroy();
  components_.erase(it);
  HierarchyChanged();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_) {
    // Same parent: the object just becomes the last sibling. A root that stays a root keeps its
    // place.
    if (parent) SetSiblingIndex(parent->childCount() - 1);
    return;
  }
  // A cycle would cut the subtree off from its scene and leave it owning itself. IsChildOf does
  // not count the object itself, hence the separate test.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Error("SetParent: " + name_ + " cannot go under its own descendant");
    return;
  }
  HierarchyChanged();
  // Read while the old parent is still in place; setPosition below then converts it through the
  // new parent.
  Vec2 world = position();
  bool wasActive = activeInHierarchy();
  // Between detaching and adopting, self is the sole owner of this object.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->DetachChild(this);
  } else if (scene_) {
    self = scene_->DetachRoot(this);
  }
  // Neither a parent nor a scene gave the object up, so there is nothing to move.
  if (!self) return;
  if (parent) {
    parent->AdoptChild(std::move(self));
  } else {
    Scene* s = scene_ ? scene_ : SceneManager::SceneForNewObjects();
    s->AddRoot(std::move(self));
  }
  if (keepWorldPosition) setPosition(world);
  bool nowActive = activeInHierarchy();
  if (!wasActive && nowActive) ActivateHierarchy();
  if (wasActive && !nowActive) DeactivateHierarchy();
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      std::unique_ptr<GameObject> out = std::move(*it);
      children_.erase(it);
      HierarchyChanged();
      // scene_ is left as it was, which lets SetParent put the object among the roots of the same
      // scene.
      out->parent_ = nullptr;
      return out;
    }
  }
  return nullptr;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  child->SetSceneRecursive(scene_);
  children_.push_back(std::move(child));
  HierarchyChanged();
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

int GameObject::siblingIndex() const {
  if (!parent_) return scene_ ? scene_->RootIndex(this) : 0;
  for (int i = 0; i < parent_->childCount(); ++i)
    if (parent_->children_[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  int from = siblingIndex();
  // The index is the final place, counted after the removal: in A B C D, moving A to 2 leaves B C
  // D and then gives B C A D.
  index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
  if (from == index) return;
  auto p = std::move(v[from]);
  v.erase(v.begin() + from);
  v.insert(v.begin() + index, std::move(p));
  HierarchyChanged();
}

// With siblings of the same name the search goes on: for "a/b", a first "a" without a "b" is
// passed over and the next "a" is tried. Inactive objects are found too.
GameObject* GameObject::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& c : children_) {
    if (c->name_ == head) {
      if (slash == std::string_view::npos) return c.get();
      if (GameObject* found = c->Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
  // No turn gives back v exactly, free of rounding.
  if (degrees == 0) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Scale, then rotation, then offset, then the parent's own. With scale 2, rotation 90 and position
// (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and finally (10, 2).
Vec2 GameObject::TransformPoint(Vec2 local) const {
  Vec2 p = Rotate(local * localScale_, localRotation_) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost ancestor first. A zero scale cannot be divided
// out, so that axis gives 0.
Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
  Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition_, -localRotation_);
  return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vec2 GameObject::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::setPosition(Vec2 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Multiplies the scales alone; rotations between the levels are not taken into account.
Vec2 GameObject::lossyScale() const {
  Vec2 s = localScale_;
  for (const GameObject* o = parent_; o; o = o->parent_) s = s * o->localScale_;
  return s;
}

float GameObject::rotation() const {
  float r = localRotation_;
  for (const GameObject* o = parent_; o; o = o->parent_) r += o->localRotation_;
  return r;
}

int GameObject::SendMessage(const std::string& name, const MessageArg& arg, SendMode mode) {
  int answered = 0;
  std::string path = mode == SendMode::RequireReceiver ? Path() : std::string();
  SceneManager::EnterDispatch();
  // Leaves the dispatch on every way out, an exception included.
  struct Leave { ~Leave() { SceneManager::LeaveDispatch(); } } leave;
  if (activeInHierarchy()) {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      // Counts components, not handlers: one with two handlers for the name adds 1.
      if (c->AnswersTo(name)) {
        ++answered;
        c->Receive(name, arg);
      }
    }
  }
  if (answered == 0 && mode == SendMode::RequireReceiver)
    Log::Error("SendMessage " + name + " has no receiver on " + path);
  return answered;
}

int GameObject::BroadcastMessage(const std::string& name, const MessageArg& arg, SendMode mode) {
  SceneManager::EnterDispatch();
  struct Leave { ~Leave() { SceneManager::LeaveDispatch(); } } leave;
  // Inner calls never log a missing receiver; only the outermost one knows the total for the
  // subtree.
  int answered = SendMessage(name, arg, SendMode::DontRequireReceiver);
  for (size_t i = 0; i < children_.size(); ++i)
    answered += children_[i]->BroadcastMessage(name, arg, SendMode::DontRequireReceiver);
  if (answered == 0 && mode == SendMode::RequireReceiver)
    Log::Error("BroadcastMessage " + name + " has no receiver on " + Path());
  return answered;
}

void GameObject::CollectActiveComponents(std::vector<Component*>& out) {
  if (!activeInHierarchy()) return;
  CollectFromActive(out);
}

// The ancestors are known to be active: only each object's own flag counts below.
void GameObject::CollectFromActive(std::vector<Component*>& out) {
  // An object waiting for destruction is left out with its whole subtree, though activeInHierarchy
  // may still hold for it.
  if (destroyPending_ || destroyed_) return;
  for (auto& c : components_)
    if (c->enabled_ && c->awoken_) out.push_back(c.get());
  for (auto& ch : children_)
    if (ch->active_) ch->CollectFromActive(out);
}

void GameObject::NotifyPause(bool paused) {
  // Goes to inactive objects and disabled components too, as long as they were woken.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->awoken_) components_[i]->OnApplicationPause(paused);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyPause(paused);
}

void GameObject::NotifyQuit() {
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->awoken_) components_[i]->OnApplicationQuit();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyQuit();
}

void GameObject::DestroyTree() {
  if (destroyed_) return;
  // Must come before destroyed_ is set, since that makes activeInHierarchy false and OnDisable
  // would be skipped.
  if (activeInHierarchy()) DeactivateHierarchy();
  destroyed_ = true;
  HierarchyChanged();
  // Children finish their OnDestroy before this object's components get theirs.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyTree();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    Routines::StopAll(c);
    if (c->awoken_) c->OnDestroy();
  }
  // Tokens expire now, even while the object's memory is still held.
  alive_.reset();
}

}  // namespace engine
