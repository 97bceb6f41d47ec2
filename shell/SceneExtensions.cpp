/*
 * Wraps the scene manager's asynchronous loads and unloads in a routine on the caller's component,
 * with core::Utils::Async given the start and completion callbacks. Bad input ends early, with
 * neither callback run.
 */
#include "shell/SceneExtensions.h"

#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace shell {
namespace {
// Built on first use, so it does not depend on the order in which globals are set up.
std::vector<std::string>& Scenes() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

void SceneExtensions::Load(const std::string& scene, engine::Component* mono, bool additive,
                           std::function<void()> onStart, std::function<void()> onLoadComplete) {
  if (!mono) {
    engine::Log::Error("scene load of " + scene + " without a component to run on");
    return;
  }
  if (!engine::SceneManager::IsRegistered(scene)) {
    engine::Log::Error("scene load: no scene named " + scene);
    return;
  }
  auto op = engine::SceneManager::LoadSceneAsync(scene, additive);
  // Loaded beside the others, the scene still becomes the active one before the callback.
  mono->StartRoutine(core::Utils::Async(op, std::move(onStart), [scene, done = std::move(onLoadComplete)] {
    // A failed activation is logged and done still runs, so the caller is not left waiting.
    if (!engine::SceneManager::SetActiveScene(scene)) engine::Log::Error("scene load: " + scene + " is not loaded");
    if (done) done();
  }));
}

// A null component ends quietly here, while Load logs it.
void SceneExtensions::UnLoad(const std::string& scene, engine::Component* mono, std::function<void()> onDone) {
  if (!mono || !engine::SceneManager::GetScene(scene)) return;
  auto op = engine::SceneManager::UnloadSceneAsync(scene);
  mono->StartRoutine(core::Utils::Async(op, [] {}, std::move(onDone)));
}

void SceneExtensions::SetBuildScenes(std::vector<std::string> names) { Scenes() = std::move(names); }
const std::vector<std::string>& SceneExtensions::BuildScenes() { return Scenes(); }

}  // namespace shell
