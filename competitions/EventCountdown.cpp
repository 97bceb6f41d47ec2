/*
 * Keeps the server's time as one reading plus the engine seconds passed since, so no further
 * request is needed to know it. SetTimes must run first, because CurrentServerTime, HasStarted and
 * the end of Countdown all build on ServerDate, setupClock and startDate.
 */
#include "competitions/EventCountdown.h"

#include <algorithm>
#include <cstdio>

#include "competitions/DateSerial.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace competitions {

std::string CountdownText(long long s) {
  if (s < 0) s = 0;
  char b[48];
  // 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second, shown as 1:01:01:01.
  const int h = static_cast<int>((s % 86400) / 3600), m = static_cast<int>((s % 3600) / 60), sec = static_cast<int>(s % 60);
  if (s >= 86400) std::snprintf(b, sizeof b, "%lld:%02d:%02d:%02d", s / 86400, h, m, sec);
  else std::snprintf(b, sizeof b, "%02d:%02d:%02d", h, m, sec);
  return b;
}

long long SecondsBetween(const core::DateTime& a, const core::DateTime& b) {
  // Goes through universal ticks, so a summer-time change between the two times is counted in real
  // seconds. The result is negative when b is at least a second before a.
  return (DateSerial::LocalToUtcTicks(b) - DateSerial::LocalToUtcTicks(a)) / DateSerial::kTicksPerSecond;
}

core::DateTime Midnight(const core::DateTime& t) {
  core::DateTime m = t;
  m.hour = m.minute = m.second = m.millisecond = 0;
  return m;
}

void EventCountdown::SetTimes(long long startStamp, long long endStamp) {
  startTime = startStamp;
  endTime = endStamp;
  const std::string server = core::GameManager::instance ? core::GameManager::instance->appConfig.server_time : "";
  auto parsed = core::TimeManager::ParseInvariant(server);
  ServerDate = parsed ? *parsed : core::Utils::Now();
  // Belongs with ServerDate: it marks the engine time at which that reading was taken.
  setupClock = engine::Time::time();
  startDate = Midnight(core::Utils::StampToDateTime(static_cast<double>(startStamp)));
  endDate = Midnight(core::Utils::StampToDateTime(static_cast<double>(endStamp)));
}

core::DateTime EventCountdown::CurrentServerTime() const {
  return AddSeconds(ServerDate, static_cast<int64_t>(engine::Time::time() - setupClock));
}

bool EventCountdown::HasStarted() const { return SecondsBetween(startDate, CurrentServerTime()) >= 0; }

// The counter is used through its pointer on each pass, so it must outlive the routine; the labels
// are held as a copy of the list.
engine::Routine EventCountdown::Countdown(long long* seconds, std::vector<engine::ui::Label*> labels, bool toStart,
                                          std::function<void()> onComplete) {
  while (true) {
    const std::string text = CountdownText(*seconds);
    for (auto* l : labels)
      if (l) l->setText(text);
    if (*seconds <= 0) {
      // Cleared before onComplete, so a routine id that the callback stores here is kept.
      countdown = 0;
      // Moving setupClock back moves the server time on: if 5 seconds are missing, 100 becomes 95
      // and CurrentServerTime reads 5 seconds later. When the start has already passed, nothing is
      // moved.
      if (toStart) setupClock -= static_cast<double>(std::max(0LL, SecondsBetween(CurrentServerTime(), startDate)));
      if (onComplete) onComplete();
      co_return;
    }
    co_await engine::Seconds(1);
    --*seconds;
  }
}

}  // namespace competitions
