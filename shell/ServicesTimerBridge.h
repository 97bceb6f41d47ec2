// The timers' link to the backend client and the device plug-in.
#pragma once
#include "core/TimerServices.h"

namespace shell {

class ServicesTimerBridge : public core::TimerServices {
 public:
  void GetAppConfig(std::function<void(const std::string& data)> onReply,
                    std::function<void(const ErrorReply& error)> onError) override;
  std::string SettingText(std::string_view key) override;
  long long SettingNumber(std::string_view key) override;
  bool HasPlugin() const override;
  void PluginAddTimer(const core::Timer& timer) override;
  void PluginRemoveTimer(const std::string& name) override;
  std::optional<std::string> PluginOngoingTimers() override;
  std::optional<std::string> PluginDoneTimers() override;

  // Tests run without the plug-in.
  bool usePlugin = true;
};

}  // namespace shell
