// A strip of named tab buttons of which one is selected: the selected one takes the active
// sprite and grows to `to` in height, the others take the inactive sprite at `from`.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class TweenHeight;
}  // namespace engine::ui

namespace shell {

class UITab : public engine::Component {
 public:
  struct Tab {
    std::string name;
    engine::ui::Button* tab = nullptr;
    engine::ui::TweenHeight* height = nullptr;  // made when the component is created
  };

  std::vector<Tab> tabs;
  int currentTab = -1;  // index into tabs, -1 when none
  std::string activeSprite = "tab_active";
  std::string deactiveSprite = "tab_inactive";
  float duration = 0.2f;
  int from = 106;
  int to = 139;
  std::function<float(float)> curve;

  const Tab* current() const { return currentTab >= 0 ? &tabs[static_cast<size_t>(currentTab)] : nullptr; }
  UITab();
  void SelectTab(const std::string& name);
  void AddTab() {}
  void RemoveTab() {}

  void Awake() override;
};

}  // namespace shell
