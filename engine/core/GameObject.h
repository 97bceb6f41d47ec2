// A node of a scene: a name, an active flag, a 2-D transform, children and components.
// Objects are owned by their parent (roots by their scene); Destroy is deferred to the end
// of the frame so pointers held during a frame stay valid until then.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"

namespace engine {

class Scene;

class GameObject {
 public:
  // A new object in the scene being built or the active scene, or under `parent`.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Deferred to the end of the frame (immediate when no frame is running).
  static void Destroy(GameObject* object);
  // Keeps a root object alive across scene changes.
  static void DontDestroyOnLoad(GameObject* object);
  static bool IsAlive(const std::weak_ptr<const void>& token) { return !token.expired(); }

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  std::string Path() const;

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroyPending() const { return destroyPending_; }

  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a root of its scene), as the last child.
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  // A child by name, or a path "a/b/c" of names below this object.
  GameObject* Find(std::string_view path) const;
  template <typename F> void ForEachChild(F&& f) const {
    for (size_t i = 0; i < children_.size(); ++i) f(children_[i].get());
  }
  bool IsChildOf(const GameObject* ancestor) const;

  // Transform (2-D; positions in screen units, y growing upward, rotation in degrees).
  Vec2 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec2 p) { localPosition_ = p; }
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s) { localScale_ = s; }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec2 position() const;
  void setPosition(Vec2 world);
  Vec2 lossyScale() const;
  float rotation() const;
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  template <typename T, typename... Args> T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // c as a T, or null. A class that declares its kind bit (kKindBit, with KindClass naming
  // itself) is told by the mask; any other type, a subclass of one included, by a dynamic_cast.
  template <typename T> static T* As(Component* c) {
    if constexpr (requires { T::kKindBit; typename T::KindClass; }) {
      if constexpr (std::is_same_v<std::remove_const_t<T>, typename T::KindClass>)
        return c && (c->kindBits() & T::kKindBit) ? static_cast<T*>(c) : nullptr;
      else
        return dynamic_cast<T*>(c);
    } else {
      return dynamic_cast<T*>(c);
    }
  }
  template <typename T> static const T* As(const Component* c) { return As<const T>(const_cast<Component*>(c)); }
  template <typename T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <typename T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = As<T>(c.get())) out.push_back(t);
    return out;
  }
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy())
      if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = As<T>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
  }
  template <typename T> T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  int componentCount() const { return static_cast<int>(components_.size()); }
  Component* component(int i) const { return components_[i].get(); }
  void RemoveComponent(Component* c);

  // Calls every component of this object that answers `name`; returns how many answered.
  // An inactive object receives nothing. With RequireReceiver, nobody answering is logged.
  int SendMessage(const std::string& name, const MessageArg& arg = {},
                  SendMode mode = SendMode::DontRequireReceiver);
  // The same to this object and every active descendant.
  int BroadcastMessage(const std::string& name, const MessageArg& arg = {},
                       SendMode mode = SendMode::DontRequireReceiver);

  std::weak_ptr<const void> lifetime() const { return alive_; }

  // Engine internals (scene manager, frame loop).
  static std::unique_ptr<GameObject> MakeDetached(std::string name);
  void CollectActiveComponents(std::vector<Component*>& out);
  // Grows whenever the tree's shape or state changes: an object's active flag, parent, place
  // among its siblings, creation or destruction, a scene's roots, a component added, woken,
  // removed, enabled or disabled. While it stays put, what CollectActiveComponents found is
  // still what it would find.
  static uint64_t hierarchyVersion() { return hierarchyVersion_; }
  static void HierarchyChanged() { ++hierarchyVersion_; }
  void NotifyPause(bool paused);
  void NotifyQuit();
  void DestroyTree();  // OnDisable/OnDestroy of the whole subtree, now
  std::unique_ptr<GameObject> DetachChild(GameObject* child);
  void AdoptChild(std::unique_ptr<GameObject> child);
  void SetSceneRecursive(Scene* scene);
  void ActivateHierarchy();  // Awake/OnEnable of components on becoming active

 private:
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c);
  void DeactivateHierarchy();
  void CollectFromActive(std::vector<Component*>& out);
  friend class Scene;
  static inline uint64_t hierarchyVersion_ = 0;

  std::string name_;
  bool active_ = true;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Vec2 localPosition_{};
  Vec2 localScale_{1, 1};
  float localRotation_ = 0;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const void> alive_;
};

}  // namespace engine
