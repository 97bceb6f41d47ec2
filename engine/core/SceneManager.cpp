#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace engine {
namespace {

struct State {
  std::map<std::string, SceneManager::Builder> builders;
  std::unique_ptr<Scene> persistent;
  std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
  Scene* active = nullptr;
  Scene* building = nullptr;
  bool inFrame = false;
  std::vector<std::pair<std::string, bool>> pendingLoads;
  std::vector<std::shared_ptr<AsyncOperation>> async;
  std::vector<std::pair<GameObject*, std::weak_ptr<const void>>> destroyQueue;
  int dispatchDepth = 0;
};

State& S() {
  static State s;
  return s;
}

Scene& Persistent() {
  State& s = S();
  if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  return *s.persistent;
}

// Progress per frame of a background load: the bar fills in a tenth of a second at 60 frames
// (the scene itself is built in the frame that activates it).
constexpr float kAsyncStep = 0.15f;

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

Scene* SceneManager::ActiveScene() { return S().active; }

bool SceneManager::SetActiveScene(const std::string& name) {
  for (auto& sc : S().scenes)
    if (sc->name() == name) {
      S().active = sc.get();
      return true;
    }
  return false;
}

Scene* SceneManager::GetScene(const std::string& name) {
  for (auto& s : S().scenes)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene* SceneManager::PersistentScene() { return &Persistent(); }

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out{&Persistent()};
  for (auto& s : S().scenes) out.push_back(s.get());
  return out;
}

GameObject* SceneManager::Find(std::string_view path) {
  for (Scene* s : LoadedScenes())
    if (GameObject* g = s->Find(path)) return g;
  return nullptr;
}

Scene* SceneManager::SceneForNewObjects() {
  State& s = S();
  if (s.building) return s.building;
  if (s.active) return s.active;
  if (!s.scenes.empty()) return s.scenes.back().get();
  // No scene yet: an untitled one, so objects made by tests have a home.
  s.scenes.push_back(std::make_unique<Scene>("Untitled"));
  s.active = s.scenes.back().get();
  return s.active;
}

bool SceneManager::IsBuildingSuspended() { return S().building != nullptr; }

void SceneManager::QueueDestroy(GameObject* object) {
  State& s = S();
  s.destroyQueue.emplace_back(object, object->lifetime());
  if (!s.inFrame && s.dispatchDepth == 0) FlushDestroyed();
}

void SceneManager::MakePersistent(GameObject* root) {
  if (root->scene() == &Persistent()) return;
  Scene* from = root->scene();
  if (!from) return;
  auto owned = from->DetachRoot(root);
  if (owned) Persistent().AddRoot(std::move(owned));
}

void SceneManager::SetInFrame(bool inFrame) { S().inFrame = inFrame; }

void SceneManager::BuildScene(std::string name, bool additive) {
  // `name` is a copy: the caller's text may belong to the scene this load unloads.
  State& s = S();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    Log::Error("LoadScene: no scene named " + name);
    return;
  }
  if (!additive) {
    // Unload every scene; what was kept lives in the persistent one.
    std::vector<std::unique_ptr<Scene>> old;
    old.swap(s.scenes);
    s.active = nullptr;
    for (auto& sc : old) sc->DestroyAll();
    old.clear();
  }
  s.scenes.push_back(std::make_unique<Scene>(name));
  Scene* scene = s.scenes.back().get();
  if (!additive || !s.active) s.active = scene;
  s.building = scene;
  it->second(*scene);
  s.building = nullptr;
  // Wake in creation order, now that every object of the scene exists.
  // Objects the builder kept across loads moved to the persistent scene; waking is idempotent.
  // A root that moves to the persistent scene while it wakes shifts the others: wake a copy of
  // the list, so that none is skipped.
  std::vector<GameObject*> roots;
  for (int i = 0; i < scene->rootCount(); ++i) roots.push_back(scene->root(i));
  for (GameObject* root : roots) root->ActivateHierarchy();
  Scene& kept = Persistent();
  for (int i = 0; i < kept.rootCount(); ++i) kept.root(i)->ActivateHierarchy();
}

void SceneManager::LoadScene(const std::string& name, bool additive) {
  State& s = S();
  if (s.inFrame || s.dispatchDepth > 0) {
    s.pendingLoads.emplace_back(name, additive);
    return;
  }
  BuildScene(name, additive);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = name;
  op->additive_ = additive;
  S().async.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = name;
  op->unload_ = true;
  S().async.push_back(op);
  return op;
}

void SceneManager::ProcessPendingLoads() {
  State& s = S();
  auto loads = std::move(s.pendingLoads);
  s.pendingLoads.clear();
  for (auto& [name, additive] : loads) BuildScene(name, additive);
}

bool SceneManager::HasPendingWork() {
  const State& s = S();
  return !s.pendingLoads.empty() || !s.async.empty();
}

void SceneManager::TickAsync() {
  State& s = S();
  // Only the first pending operation advances, as loads queue one after another.
  if (s.async.empty()) return;
  auto op = s.async.front();
  if (op->unload_) {
    for (auto it = s.scenes.begin(); it != s.scenes.end(); ++it) {
      if ((*it)->name() == op->scene_) {
        std::unique_ptr<Scene> gone = std::move(*it);
        s.scenes.erase(it);
        if (s.active == gone.get()) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
        gone->DestroyAll();
        break;
      }
    }
    op->progress_ = 1;
  } else {
    if (op->progress_ < 0.9f) {
      op->progress_ = std::min(0.9f, op->progress_ + kAsyncStep);
      return;
    }
    if (!op->allowSceneActivation) return;
    bool prevInFrame = s.inFrame;
    s.inFrame = false;
    BuildScene(op->scene_, op->additive_);
    s.inFrame = prevInFrame;
    op->progress_ = 1;
  }
  op->done_ = true;
  s.async.erase(s.async.begin());
  if (op->completed) op->completed();
}

void SceneManager::FlushDestroyed() {
  State& s = S();
  while (!s.destroyQueue.empty()) {
    auto queue = std::move(s.destroyQueue);
    s.destroyQueue.clear();
    for (auto& [obj, token] : queue) {
      if (token.expired()) continue;  // already gone with an ancestor or its scene
      obj->DestroyTree();
      if (GameObject* p = obj->parent()) {
        auto owned = p->DetachChild(obj);
        owned.reset();
      } else if (Scene* sc = obj->scene()) {
        auto owned = sc->DetachRoot(obj);
        owned.reset();
      }
    }
  }
}

void SceneManager::CollectActiveComponents(std::vector<Component*>& out) {
  // Most frames change nothing in the tree: the last walk's list is still the answer.
  static std::vector<Component*> last;
  static uint64_t lastVersion = 0;
  static bool haveLast = false;
  if (!haveLast || lastVersion != GameObject::hierarchyVersion()) {
    last.clear();
    for (Scene* sc : LoadedScenes())
      for (int i = 0; i < sc->rootCount(); ++i) sc->root(i)->CollectActiveComponents(last);
    lastVersion = GameObject::hierarchyVersion();
    haveLast = true;
  }
  out.insert(out.end(), last.begin(), last.end());
}

void SceneManager::NotifyPause(bool paused) {
  for (Scene* sc : LoadedScenes())
    for (int i = 0; i < sc->rootCount(); ++i) sc->root(i)->NotifyPause(paused);
}

void SceneManager::NotifyQuit() {
  for (Scene* sc : LoadedScenes())
    for (int i = 0; i < sc->rootCount(); ++i) sc->root(i)->NotifyQuit();
}

void SceneManager::EnterDispatch() { S().dispatchDepth++; }

void SceneManager::LeaveDispatch() {
  State& s = S();
  if (--s.dispatchDepth > 0 || s.inFrame) return;
  FlushDestroyed();
  ProcessPendingLoads();
}

void SceneManager::UnloadAll() {
  State& s = S();
  s.destroyQueue.clear();
  s.pendingLoads.clear();
  s.async.clear();
  auto scenes = std::move(s.scenes);
  s.scenes.clear();
  s.active = nullptr;
  for (auto& sc : scenes) sc->DestroyAll();
  scenes.clear();
  if (s.persistent) {
    s.persistent->DestroyAll();
    s.persistent.reset();
  }
}

}  // namespace engine
