// The two scenes of the game, built in code: "Loader" (start-up, the version gate and the
// percentage bar) and "Game" (the hub, the three screens, the HUD, the popups and the message
// box, laid out for a 9:16 screen of 720 x 1280 design units).
#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace shell {

inline constexpr const char* kLoaderScene = "Loader";
inline constexpr const char* kGameScene = "Game";

// Registers both scenes with the scene manager and installs the hub's wiring. Load
// kLoaderScene first.
void RegisterScenes();

void BuildLoaderScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

}  // namespace shell
