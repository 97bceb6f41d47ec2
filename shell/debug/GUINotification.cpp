#include "shell/debug/GUINotification.h"

namespace shell {

using Server = services::NuvekServicesSetting::ServerType;

void GUINotification::Start() { style.fontSize = 20; }

void GUINotification::OnGUI() {
  if (!setting) setting = services::NuvekServicesSetting::Load();
  if (!setting) return;  // the resource is missing: logged by the loader, nothing to show
  style.fontSize = 20;
  const bool online = setting->serverUse == Server::online;
  style.textColor = online ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
  engine::ui::Gui::Label({0, 0, 100, 100}, online ? "online" : "offline", style);
}

}  // namespace shell
