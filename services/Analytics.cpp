/*
 * Forwards analytics calls to replaceable hooks, with a fallback wherever a hook is empty. Each
 * hook is tested on its own, so a partly filled set works.
 */
#include "services/Analytics.h"

#include "engine/core/Log.h"

namespace services {
namespace {
// Built on first use, so hooks can be set even during static initialisation of other units.
Analytics::Hooks& H() {
  static Analytics::Hooks hooks;
  return hooks;
}
}  // namespace

void Analytics::SetHooks(Hooks hooks) { H() = std::move(hooks); }
void Analytics::ResetHooks() { H() = Hooks{}; }

void Analytics::SetCustomDimension(int index, const std::string& value) {
  if (H().setCustomDimension) H().setCustomDimension(index, value);
  else engine::Log::Info("analytics: custom dimension " + std::to_string(index) + " = " + value);
}

std::optional<std::string> Analytics::RemoteConfigValue(const std::string& key) {
  if (H().remoteConfigValue) return H().remoteConfigValue(key);
  return std::nullopt;
}

void Analytics::ErrorEvent(Severity severity, const std::string& text) {
  if (H().errorEvent) H().errorEvent(severity, text);
  else engine::Log::Info("analytics: error event: " + text);
}

}  // namespace services
