// What the timers need from outside the core: the backend's configuration request, the texts
// and durations of the services settings, and the device plug-in that keeps timers running
// while the game is closed and shows their notifications. The game scene plugs in the real
// one (over the backend client); tests plug in fakes.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class Timer;

class TimerServices {
 public:
  struct ErrorReply {
    std::string data, redirect_uri, response_type, scope;
  };

  virtual ~TimerServices() = default;

  // The backend's getConfig with "version" and "product_id": exactly one callback, later, on
  // the main thread. `data` is the reply's data text.
  virtual void GetAppConfig(std::function<void(const std::string& data)> onReply,
                            std::function<void(const ErrorReply& error)> onError) = 0;
  // A text or whole number of the services settings ("" / 0 when missing).
  virtual std::string SettingText(std::string_view key) = 0;
  virtual long long SettingNumber(std::string_view key) = 0;

  // The device plug-in. Without one nothing is handed over and nothing is notified.
  virtual bool HasPlugin() const { return false; }
  virtual void PluginAddTimer(const Timer& timer) {}
  virtual void PluginRemoveTimer(const std::string& name) {}
  // The plug-in's running and ended timers (nullopt when its timer service does not run).
  virtual std::optional<std::string> PluginOngoingTimers() { return std::nullopt; }
  virtual std::optional<std::string> PluginDoneTimers() { return std::nullopt; }
};

}  // namespace core
