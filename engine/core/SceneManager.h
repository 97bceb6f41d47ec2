// Scenes are built in code: a builder registered by name creates the scene's objects.
// Loading builds the objects with their components' Awake suspended, then wakes them all,
// so every component exists before any Awake runs. Objects marked DontDestroyOnLoad live in
// a scene of their own that is never unloaded.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// A scene load in the background: progress climbs to 0.9 while "loading" and stops there
// until allowSceneActivation is true; the scene is then built and progress becomes 1.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  std::function<void()> completed;

 private:
  friend class SceneManager;
  std::string scene_;
  bool additive_ = false;
  bool unload_ = false;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Single mode unloads every other scene but the kept objects. Called during a frame the
  // load happens at the start of the next frame (the caller may live in the old scene).
  static void LoadScene(const std::string& name, bool additive = false);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene* ActiveScene();
  // Makes the loaded scene of that name the active one (where new objects go); false when
  // none is loaded.
  static bool SetActiveScene(const std::string& name);
  static Scene* GetScene(const std::string& name);
  static Scene* PersistentScene();
  static std::vector<Scene*> LoadedScenes();  // persistent scene first
  // An object by path in any loaded scene.
  static GameObject* Find(std::string_view path);
  template <typename T> static T* FindObjectOfType() {
    for (Scene* s : LoadedScenes())
      for (int i = 0; i < s->rootCount(); ++i)
        if (T* t = s->root(i)->GetComponentInChildren<T>(true)) return t;
    return nullptr;
  }

  // Frame loop and engine internals.
  static Scene* SceneForNewObjects();
  static bool IsBuildingSuspended();
  static void QueueDestroy(GameObject* object);
  static void MakePersistent(GameObject* root);
  static void SetInFrame(bool inFrame);
  static void ProcessPendingLoads();   // start of a frame
  static void TickAsync();             // end of a frame
  // A load waits for the next frame or an asynchronous operation is under way.
  static bool HasPendingWork();
  static void FlushDestroyed();        // end of a frame
  static void CollectActiveComponents(std::vector<Component*>& out);
  static void NotifyPause(bool paused);
  static void NotifyQuit();
  static void UnloadAll();             // tests and shutdown
  // While a by-name message or a routine runs outside a frame, destroys wait until it returns.
  static void EnterDispatch();
  static void LeaveDispatch();

 private:
  static void BuildScene(std::string name, bool additive);
};

}  // namespace engine
