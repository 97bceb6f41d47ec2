/*
 * Passes the timers' requests on to the services: the configuration request goes through social()
 * and answers later through one of two callbacks, while settings and plug-in calls answer at once.
 * The class keeps no state of its own and looks the settings and the plug-in up on every call.
 * Missing settings become an empty text or zero.
 */
#include "services/CoreTimerServices.h"

#include "core/Timer.h"
#include "services/AndroidServices.h"
#include "services/AppIdentity.h"
#include "services/NuvekServices.h"

namespace services {

void CoreTimerServices::GetAppConfig(std::function<void(const std::string& data)> onReply,
                                     std::function<void(const ErrorReply& error)> onError) {
  NuvekServicesSetting* s = NuvekServices::setting();
  // The version goes out as an empty text without settings. Both members are marked Text, so they
  // are written as strings whatever they contain.
  NuvekServices::social().GetAppConfig(
      [onReply](const Post::Respond& r) {
        if (onReply) onReply(r.data);
      },
      [onError](const Post::Respond& r) {
        if (onError) onError(ErrorReply{r.data, r.redirect_uri, r.response_type, r.scope});
      },
      {{"version", JsonUtills::Text(s ? s->version : "")}, {"product_id", JsonUtills::Text(AppIdentity::identifier())}});
}

std::string CoreTimerServices::SettingText(std::string_view key) {
  NuvekServicesSetting* s = NuvekServices::setting();
  return s ? s->Get<std::string>(key) : "";
}

long long CoreTimerServices::SettingNumber(std::string_view key) {
  NuvekServicesSetting* s = NuvekServices::setting();
  return s ? s->Get<int>(key) : 0;
}

void CoreTimerServices::PluginAddTimer(const core::Timer& t) {
  // The plug-in takes plain strings, so a notification field that is not set is handed over as an
  // empty text.
  NuvekServices::instance()->androidServices()->AddTimer(t.timerName, t.timerDuration, t.timeRemain,
                                                         t.notifTitle.value_or(""), t.notifMsg.value_or(""), t.loop,
                                                         t.notifType.value_or(""));
}

void CoreTimerServices::PluginRemoveTimer(const std::string& name) {
  NuvekServices::instance()->androidServices()->RemoveTimer(name);
}

std::optional<std::string> CoreTimerServices::PluginOngoingTimers() {
  std::string text = NuvekServices::instance()->androidServices()->GetOngoingTimers();
  // Only a text of no length counts as no answer; an empty list such as "[]" is still passed on as
  // a value.
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> CoreTimerServices::PluginDoneTimers() {
  std::string text = NuvekServices::instance()->androidServices()->GetDoneTimers();
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace services
