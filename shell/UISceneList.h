// Development list of the build's scenes: one button per scene, in build order, named by the
// scene's name without folders and extension; a tap loads that scene in place of the open ones.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Grid;
}

namespace shell {

class UISceneList : public engine::Component {
 public:
  UISceneList();
  // The list's grid on its own object, found when filling.
  engine::ui::Grid* dropdown = nullptr;
  // Builds one option (a button) under the list; the list adds what a tap does.
  std::function<engine::GameObject*(engine::GameObject* list, const std::string& name)> makeOption;

  // Replaces the options by the build's scenes.
  void FillList();
  // "Scenes/Game.scene" -> "Game".
  static std::string OptionName(const std::string& scenePath);
};

}  // namespace shell
