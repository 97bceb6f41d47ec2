/*
 * Keeps one process-wide list of named scene builders; readers get a reference to the live list,
 * not a copy.
 */
#include "shell/GameSceneParts.h"

namespace shell {

namespace {
std::vector<GameScenePart>& Parts() {
  // Built on first use, so registration during static initialisation works.
  static std::vector<GameScenePart> parts;
  return parts;
}
}  // namespace

void AddGameScenePart(const std::string& name, std::function<void(GameSceneContext&)> build) {
  for (GameScenePart& p : Parts())
    if (p.name == name) {
      p.build = std::move(build);
      return;
    }
  Parts().push_back({name, std::move(build)});
}

void ClearGameSceneParts() { Parts().clear(); }

const std::vector<GameScenePart>& GameSceneParts() { return Parts(); }

}  // namespace shell
