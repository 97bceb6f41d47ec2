// The services settings text: members read with their defaults kept, every request URL built
// from whatever the path table holds, values looked up by any key, and the record written
// back reads again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "services/NuvekServicesSetting.h"

using services::NuvekServicesSetting;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = [] {
    engine::Log::SetEcho(false);
    return true;
  }();
  (void)init;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto setting = NuvekServicesSetting::FromJsonText(text);
  if (!setting) return 0;
  for (int t = 0; t <= 21; ++t) (void)setting->GetApiLink(static_cast<NuvekServicesSetting::RequestType>(t));
  for (int l = 0; l <= 5; ++l) (void)setting->IsLog(static_cast<NuvekServicesSetting::LogLevel>(l));
  for (const char* key : {"cryptKey", "timeout", "logLevel", "serverUse", "notificationTimeInterval",
                          "giftTimerDuration", "Day1_Title", "api", "missing"}) {
    (void)setting->Get<int>(key);
    (void)setting->Get<std::string>(key);
  }
  (void)NuvekServicesSetting::RequestTypeName(static_cast<NuvekServicesSetting::RequestType>(size % 24));
  (void)NuvekServicesSetting::PublisherName(setting->publisher);
  auto again = NuvekServicesSetting::FromJsonText(setting->SaveSetting());
  if (!again || again->api.size() != setting->api.size() || again->cryptKey != setting->cryptKey) __builtin_trap();
  return 0;
}
