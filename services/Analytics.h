// What the backend client tells the analytics SDK, and the one value it reads from the
// SDK's remote configuration. The game plugs its analytics service in at start-up; until
// then every event goes to the engine log and no remote value exists.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace services {

class Analytics {
 public:
  enum class Severity { Debug, Info, Warning, Error, Critical };

  struct Hooks {
    std::function<void(int index, const std::string& value)> setCustomDimension;
    std::function<std::optional<std::string>(const std::string& key)> remoteConfigValue;
    std::function<void(Severity, const std::string& text)> errorEvent;
  };

  static void SetHooks(Hooks hooks);
  static void ResetHooks();

  static void SetCustomDimension(int index, const std::string& value);
  static std::optional<std::string> RemoteConfigValue(const std::string& key);
  static void ErrorEvent(Severity severity, const std::string& text);
};

}  // namespace services
