/*
 * Passes the timers' requests on to the backend client, its settings and the device plug-in.
 * Settings and plug-in may both be absent, in which case reads give a neutral value and timer
 * commands do nothing. The plug-in calls test usePlugin before they fetch the plug-in, so with the
 * switch off NuvekServices::instance() is not touched.
 */
#include "shell/ServicesTimerBridge.h"

#include "core/Timer.h"
#include "services/AndroidServices.h"
#include "services/AppIdentity.h"
#include "services/NuvekServices.h"
#include "services/Social.h"

namespace shell {

namespace {
services::AndroidServices* Plugin() { return services::NuvekServices::instance()->androidServices(); }
}  // namespace

// The version comes from the settings if they are loaded, otherwise from the app's own identity.
// Both callbacks are copied into the reply handlers, since the answer may arrive after this call
// has returned, and either may be empty.
void ServicesTimerBridge::GetAppConfig(std::function<void(const std::string&)> onReply,
                                       std::function<void(const ErrorReply&)> onError) {
  auto* s = services::NuvekServices::setting();
  services::Post::Fields fields{
      {"version", services::JsonUtills::Text(s ? s->version : services::AppIdentity::version())},
      {"product_id", services::JsonUtills::Text(services::AppIdentity::identifier())}};
  services::NuvekServices::social().GetAppConfig(
      [onReply](const services::Post::Respond& r) {
        if (onReply) onReply(r.data);
      },
      [onError](const services::Post::Respond& r) {
        if (onError) onError({r.data, r.redirect_uri, r.response_type, r.scope});
      },
      fields);
}

std::string ServicesTimerBridge::SettingText(std::string_view key) {
  auto* s = services::NuvekServices::setting();
  return s ? s->Get<std::string>(key) : std::string();
}

long long ServicesTimerBridge::SettingNumber(std::string_view key) {
  auto* s = services::NuvekServices::setting();
  // The value is read as an int and then widened, so the long long result does not extend the
  // range of a setting.
  return s ? s->Get<int>(key) : 0;
}

// Reports the switch alone; whether a plug-in object exists is checked in the calls below.
bool ServicesTimerBridge::HasPlugin() const { return usePlugin; }

void ServicesTimerBridge::PluginAddTimer(const core::Timer& t) {
  if (!usePlugin) return;
  // The optional notification texts are unwrapped here, so the plug-in is not handed an unset
  // value.
  if (auto* p = Plugin())
    p->AddTimer(t.timerName, t.timerDuration, t.timeRemain, t.notifTitle.value_or(""), t.notifMsg.value_or(""), t.loop,
                t.notifType.value_or(""));
}

void ServicesTimerBridge::PluginRemoveTimer(const std::string& name) {
  if (!usePlugin) return;
  if (auto* p = Plugin()) p->RemoveTimer(name);
}

// A disabled plug-in, a missing one and an empty list all give nullopt, so the caller has a single
// case for "nothing to read". PluginDoneTimers follows the same rule.
std::optional<std::string> ServicesTimerBridge::PluginOngoingTimers() {
  if (!usePlugin) return std::nullopt;
  auto* p = Plugin();
  if (!p) return std::nullopt;
  std::string t = p->GetOngoingTimers();
  return t.empty() ? std::nullopt : std::optional<std::string>(t);
}

std::optional<std::string> ServicesTimerBridge::PluginDoneTimers() {
  if (!usePlugin) return std::nullopt;
  auto* p = Plugin();
  if (!p) return std::nullopt;
  std::string t = p->GetDoneTimers();
  return t.empty() ? std::nullopt : std::optional<std::string>(t);
}

}  // namespace shell
