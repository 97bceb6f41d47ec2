// Background scene loads and unloads that report through callbacks, run as routines on a
// given component; and the build's scene list (in build order) for code that names scenes by
// their build number.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace shell {

class SceneExtensions {
 public:
  // Starts loading `scene` in the background (beside the open scenes when `additive`); calls
  // onStart first and, once the scene is built and made the active one, onLoadComplete.
  static void Load(const std::string& scene, engine::Component* mono, bool additive, std::function<void()> onStart,
                   std::function<void()> onLoadComplete);
  // Unloads `scene` in the background and calls onDone after; when no loaded scene has that
  // name nothing happens and onDone is not called.
  static void UnLoad(const std::string& scene, engine::Component* mono, std::function<void()> onDone);

  // The scenes of the build in build order (set by the app at start-up).
  static void SetBuildScenes(std::vector<std::string> names);
  static const std::vector<std::string>& BuildScenes();
};

}  // namespace shell
