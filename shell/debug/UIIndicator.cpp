#include "shell/debug/UIIndicator.h"

#include "engine/core/GameObject.h"

namespace shell {

void UIIndicator::OnGUI() {
  // GUI space runs downward from the top-left: g.y is the screen height less the screen y.
  const engine::Vec2 g = engine::ui::Gui::ToGui(gameObject().position());
  if (icon) {
    const float w = icon->width(), h = icon->height();
    engine::ui::Gui::Box({g.x - iconSize.x * w * 0.5f + iconPos.x, iconPos.y + (g.y - iconSize.y * h * 0.5f),
                          iconSize.x * w, iconSize.y * h},
                         icon->textureName());
  }
  const int half = style.fontSize / 2;
  engine::ui::Gui::Label({g.x - half, g.y - half, static_cast<float>(style.fontSize), static_cast<float>(style.fontSize)},
                         tagName, style);
}

}  // namespace shell
