#include "online/OnlineNotices.h"

#include "core/Utils.h"
#include "engine/text/Shaper.h"
#include "online/OnlineWordPuzzleManager.h"
#include "puzzle/GameplayHost.h"

namespace online {

std::string texts::Reconnecting(int count) { return std::string(kReconnecting) + "\n" + std::to_string(count); }

void ShowWaiting(OnlineWordPuzzleManager& c, const std::string& text) {
  if (c.host) c.host->SetBackGroundOn(engine::text::Shape(text));
}

void Notice(OnlineWordPuzzleManager& c, const std::string& text) {
  if (!c.host) return;
  c.host->SetBackGroundOn(engine::text::Shape(text));
  puzzle::GameplayHost* host = c.host;
  core::Utils::TimerStart(&c, 3.0f, [host] { host->SetBackGroundOff(); });
}

void HideWaiting(OnlineWordPuzzleManager& c) {
  if (c.host) c.host->SetBackGroundOff();
}

}  // namespace online
