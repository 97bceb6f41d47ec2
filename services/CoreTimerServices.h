// What the core's timers need from the backend client, over the real one: the remote
// configuration request, the services settings' texts and durations, and the device
// plug-in (which works on Linux too). The game scene hands one to TimeManager::services.
#pragma once
#include "core/TimerServices.h"

namespace services {

class CoreTimerServices : public core::TimerServices {
 public:
  void GetAppConfig(std::function<void(const std::string& data)> onReply,
                    std::function<void(const ErrorReply& error)> onError) override;
  std::string SettingText(std::string_view key) override;
  long long SettingNumber(std::string_view key) override;

  bool HasPlugin() const override { return true; }
  void PluginAddTimer(const core::Timer& timer) override;
  void PluginRemoveTimer(const std::string& name) override;
  std::optional<std::string> PluginOngoingTimers() override;
  std::optional<std::string> PluginDoneTimers() override;
};

}  // namespace services
