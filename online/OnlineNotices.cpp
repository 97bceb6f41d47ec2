#include "online/OnlineNotices.h"

#include "core/Utils.h"
#include "economy/AdsManager.h"
#include "engine/text/Shaper.h"
#include "online/OnlineWordPuzzleManager.h"
#include "puzzle/GameplayHost.h"
#include "shell/UIManager.h"

namespace online {

std::string texts::Reconnecting(int count) { return std::string(kReconnecting) + "\n" + std::to_string(count); }

// The game's one wait overlay is the ad manager's (its popup keeps the back key away while
// it shows); without it (a scene without ads) the level host's backdrop stands in.

void ShowWaiting(OnlineWordPuzzleManager& c, const std::string& text, shell::PopupType kind) {
  if (auto* ads = economy::AdsManager::instance) ads->SetBackGroundOn(text, kind);
  else if (c.host) c.host->SetBackGroundOn(engine::text::Shape(text));
}

void UpdateWaiting(OnlineWordPuzzleManager& c, const std::string& text) {
  if (economy::AdsManager::instance && shell::UIManager::instance)
    shell::UIManager::instance->SetBlackBgString(engine::text::Shape(text));
  else if (c.host) c.host->SetBackGroundOn(engine::text::Shape(text));
}

void Notice(OnlineWordPuzzleManager& c, const std::string& text) {
  if (auto* ads = economy::AdsManager::instance) {
    // A notice with no wait before it (a room that could not be made) gets an overlay of its own.
    if (!ads->overlayShown()) ads->SetBackGroundOn(text, shell::PopupType::ads);
    ads->SetBackGroundOff(text);
    return;
  }
  if (!c.host) return;
  c.host->SetBackGroundOn(engine::text::Shape(text));
  puzzle::GameplayHost* host = c.host;
  core::Utils::TimerStart(&c, 3.0f, [host] { host->SetBackGroundOff(); });
}

void HideWaiting(OnlineWordPuzzleManager& c) {
  if (auto* ads = economy::AdsManager::instance) ads->SetBackGroundOff();
  else if (c.host) c.host->SetBackGroundOff();
}

}  // namespace online
