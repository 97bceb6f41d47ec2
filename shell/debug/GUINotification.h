// Development overlay: which backend the game talks to, "online" in green or "offline" in
// red, in the top-left corner.
#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Gui.h"
#include "services/NuvekServicesSetting.h"

namespace shell {

class GUINotification : public engine::Component, public engine::ui::GuiBehaviour {
 public:
  // The services settings; loaded from the resource at the first GUI pass when empty.
  std::optional<services::NuvekServicesSetting> setting;
  engine::ui::GuiStyle style;

  void Start() override;
  void OnGUI() override;
};

}  // namespace shell
