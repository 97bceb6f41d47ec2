// Development overlay: a tag (and an icon frame) drawn over the object it sits on.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Texture.h"

namespace shell {

class UIIndicator : public engine::Component, public engine::ui::GuiBehaviour {
 public:
  // The overlay draws boxes and text only, so the icon shows as a box of its size.
  engine::ui::Texture* icon = nullptr;
  engine::ui::GuiStyle style;
  std::string tagName;
  engine::Vec2 iconSize{1, 1};
  engine::Vec2 iconPos{1, 1};

  void OnGUI() override;
};

}  // namespace shell
