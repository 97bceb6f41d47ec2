#include "shell/debug/RestartScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace shell {

RestartScene::RestartScene() {
  Answers("Restart", [this] { Restart(); });
}

void RestartScene::Restart() {
  engine::Scene* active = engine::SceneManager::ActiveScene();
  if (!active) {
    engine::Log::Error("RestartScene: no active scene");
    return;
  }
  // A copy: the name dies with the scene it names.
  const std::string name = active->name();
  engine::SceneManager::LoadScene(name);
}

}  // namespace shell
