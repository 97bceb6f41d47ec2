// The subsystems built after the shell (economy, competitions, online) add their own objects
// to the game scene through this hook, so the shell never depends on them: each registers a
// builder (see game/Game.h), and the shell runs them in the order registered, after its own
// screens, popups and overlays exist and after the level-play links are filled, before the
// first screen is shown. A builder registers (or fills) its subsystem's port in the screen
// controller's GamePorts. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace core {
class GameManager;
class TimeManager;
}
namespace puzzle {
struct GameplayScreen;
}

namespace shell {

class UIManager;
class ShellGameplayHost;

struct GameSceneContext {
  engine::GameObject* hub = nullptr;      // "Managers": the hub's object (GameManager, TimeManager, ...)
  engine::GameObject* uiRoot = nullptr;   // the UI root (UIManager)
  UIManager* ui = nullptr;
  core::GameManager* gm = nullptr;
  core::TimeManager* timeManager = nullptr;
  puzzle::GameplayScreen* screen = nullptr;  // the level-play side (may hold nulls)
  ShellGameplayHost* host = nullptr;
};

struct GameScenePart {
  std::string name;  // the subsystem's name, for logs and the scene-completeness test
  std::function<void(GameSceneContext&)> build;
};

// Adds (or replaces, by name) a builder; the order of first registration is kept.
void AddGameScenePart(const std::string& name, std::function<void(GameSceneContext&)> build);
void ClearGameSceneParts();
const std::vector<GameScenePart>& GameSceneParts();

}  // namespace shell
