/*
 * Counts named timers down once a second and tells listeners about an expiry by sending them a
 * message that carries the timer's name. Init fills the list from the plug-in's JSON or from the
 * stored text, depending on the persistence mode, and then asks for the end-of-day timer. Time
 * spent paused is measured on resume and charged at the next tick. The countdown, the restoring
 * methods and the message handlers all work on the same list, so it can change during any report.
 */
#include "core/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ctime>
#include <sstream>

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/TimerServices.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

namespace core {

namespace {

// Now and SetClock share this one slot. While it holds an empty function, Now falls back to the
// system clock.
std::function<std::chrono::system_clock::time_point()>& ClockSlot() {
  static std::function<std::chrono::system_clock::time_point()> clock;
  return clock;
}

// 100-ns ticks between 0001-01-01 and 1970-01-01.
constexpr long long kUnixEpochTicks = 621355968000000000LL;
// In the stored code the top bit is a mark and the low 62 bits carry the ticks; the bit between
// them is masked away.
constexpr unsigned long long kLocalMask = 0x8000000000000000ULL;
constexpr unsigned long long kTicksMask = 0x3FFFFFFFFFFFFFFFULL;

std::tm LocalTm(std::chrono::system_clock::time_point t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return tm;
}

DateTime LocalDateTime(std::chrono::system_clock::time_point t) { return DateTime::FromTm(LocalTm(t)); }

}  // namespace

std::chrono::system_clock::time_point TimeManager::Now() {
  auto& c = ClockSlot();
  return c ? c() : std::chrono::system_clock::now();
}

void TimeManager::SetClock(std::function<std::chrono::system_clock::time_point()> clock) {
  ClockSlot() = std::move(clock);
}

// A message without a string argument is passed on as empty text, which both handlers log and then
// ignore.
TimeManager::TimeManager() {
  Answers("GetDoneTimers", [this](const engine::MessageArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) GetDoneTimers(*s);
    else GetDoneTimers("");
  });
  Answers("GetOnGoingTimers", [this](const engine::MessageArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) GetOnGoingTimers(*s);
    else GetOnGoingTimers("");
  });
}

TimeManager::~TimeManager() = default;

void TimeManager::Awake() {}

// The lifetime token is kept beside the raw pointer so that expiry can be tested before the
// pointer is used. Nothing filters duplicates: an object added twice gets each message twice.
void TimeManager::AddListener(engine::GameObject* listener) {
  if (listener) listeners_.push_back({listener, listener->lifetime()});
}

std::vector<engine::GameObject*> TimeManager::timersManager() const {
  std::vector<engine::GameObject*> out;
  for (auto& l : listeners_)
    if (!l.alive.expired()) out.push_back(l.object);
  return out;
}

// ---- the list ----

TimerPtr TimeManager::AddTimer(const Timer& timer) { return AddTimer(std::make_shared<Timer>(timer)); }

// The name is the key. If a timer with that name is already listed, it is returned unchanged and
// the new duration and texts are dropped, so callers that want new values must call RemoveTimer
// first.
TimerPtr TimeManager::AddTimer(TimerPtr timer) {
  if (!timer) return nullptr;
  if (TimerPtr existing = Find(timer->timerName)) return existing;
  timers.push_back(timer);
  if (services && services->HasPlugin()) services->PluginAddTimer(*timer);
  engine::Log::Info("AddTimer: (" + timer->timerName + ") Added, duration: " + std::to_string(timer->timerDuration) +
                    " count : " + std::to_string(timers.size()));
  // The countdown ends itself when the list runs empty, so an added timer may have to start it
  // again. A running one is left alone, because a restart would throw away the part of the second
  // already waited.
  if (!countdownRunning()) StartCountdown();
  return timer;
}

// With first false the search runs on and yields the last match; -1 means no match.
int TimeManager::FindTimerWithName(const std::string& name, bool first) const {
  int found = -1;
  for (size_t i = 0; i < timers.size(); ++i)
    if (timers[i]->timerName == name) {
      found = static_cast<int>(i);
      if (first) break;
    }
  return found;
}

TimerPtr TimeManager::Find(const std::string& name) const {
  int i = FindTimerWithName(name, true);
  return i < 0 ? nullptr : timers[static_cast<size_t>(i)];
}

// Removal is silent: listeners get no message. A name that is not listed returns before the
// plug-in is told anything.
void TimeManager::RemoveTimer(const std::string& name, bool first, bool removeFromService) {
  int index = FindTimerWithName(name, first);
  if (index < 0) return;
  if (removeFromService && services && services->HasPlugin()) services->PluginRemoveTimer(name);
  timers.erase(timers.begin() + index);
  engine::Log::Info("RemoveTimerWithName: (" + name + ") removed");
}

// ---- expiry ----

void TimeManager::ReportToListeners(const std::string& name) {
  // Copy first: a handler may add listeners or destroy objects.
  auto listeners = listeners_;
  // The lifetime is tested right before each send, since an earlier handler in this loop can
  // destroy a later listener. Listeners added meanwhile miss this message.
  for (auto& l : listeners)
    if (!l.alive.expired()) l.object->SendMessage(name, {}, engine::SendMode::DontRequireReceiver);
}

// Leaves the timers list alone; Countdown takes an expired timer out before calling this.
void TimeManager::TimerIsDone(const std::string& name) {
  engine::Log::Info("TimerIsDone: " + name);
  ReportToListeners(name);
  if (services && services->HasPlugin()) services->PluginRemoveTimer(name);
}

void TimeManager::InitTimerManager() { ReportToListeners("Init"); }

// ---- the countdown ----

bool TimeManager::countdownRunning() const { return countdown_ != 0 && engine::Routines::IsRunning(countdown_); }

// Stopping first keeps two countdowns from running side by side and taking two seconds per second.
// On an inactive object nothing starts, and a later AddTimer tries again.
void TimeManager::StartCountdown() {
  StopCountdown();
  if (!gameObject().activeInHierarchy()) return;
  countdown_ = StartRoutine(Countdown());
}

void TimeManager::StopCountdown() {
  if (countdown_ != 0) StopRoutine(countdown_);
  countdown_ = 0;
}

// Reading also clears the value, so one pause is charged to one tick.
int TimeManager::pauseTime() {
  int p = pendingPause_;
  pendingPause_ = 0;
  return p;
}

engine::Routine TimeManager::Countdown() {
  while (true) {
    co_await engine::Seconds(1);
    int pause = pauseTime();
    // Taken into a local list so that a pause and resume during a later wait starts a fresh one.
    auto paused = std::move(pausedTimers_);
    pausedTimers_.clear();
    auto wasPaused = [&paused](const TimerPtr& t) {
      // Compares the objects, not their names: a timer removed and added again under the same name
      // does not count as paused.
      for (auto& w : paused)
        if (w.lock() == t) return true;
      return false;
    };
    // The length is read at every step: handlers add and remove timers while the walk runs.
    for (size_t i = 0; i < timers.size();) {
      // This shared pointer keeps the timer alive after the erase below, where its name is still
      // needed.
      TimerPtr t = timers[i];
      int taken = 1 + (pause > 0 && wasPaused(t) ? pause : 0);
      // Subtracted in 64 bits and then clamped, so a long pause cannot overflow the int. With 10
      // seconds left and a 30 second pause, 31 are taken, which leaves -21 and ends the timer.
      long long left = static_cast<long long>(t->timeRemain) - taken;
      t->timeRemain = static_cast<int>(left < -2147483647LL ? -2147483647LL : left);
      if (t->timeRemain < 1) {
        if (t->loop) {
          // The overshoot is dropped: a 60 second loop that ends up at -16 starts again at 60 and
          // is reported once, however many rounds the pause covered.
          t->timeRemain = t->timerDuration;
          ++i;
        } else {
          // Erased before the report so that a handler can add a timer of the same name; were the
          // old one still listed, AddTimer would hand it back instead. The index stays, because
          // the next timer moves into this slot.
          timers.erase(timers.begin() + static_cast<long>(i));
        }
        TimerIsDone(t->timerName);
      } else {
        ++i;
      }
    }
    // Tested after the walk, so a timer added by a handler keeps the countdown going.
    if (timers.empty()) break;
  }
  countdown_ = 0;
}

void TimeManager::OnApplicationPause(bool paused) {
  int now = static_cast<int>(engine::Time::realtimeSinceStartup());
  if (paused) {
    lasPausedtime = now;
    // Store mode saves on pause, so a later start can work out the time passed even if the app
    // ends in the background.
    if (persistence == Persistence::Store) SaveTimers();
    return;
  }
  // Whole seconds: paused at 100 and resumed at 160 gives 60.
  pendingPause_ = now - lasPausedtime;
  if (pendingPause_ < 0) pendingPause_ = 0;
  // Only the timers that sat through the pause lose its length; one added before the next
  // tick has not waited it out.
  pausedTimers_.clear();
  for (auto& t : timers) pausedTimers_.push_back(t);
  if (timers.empty()) pendingPause_ = 0;
}

// ---- start-up ----

void TimeManager::Init() {
  switch (persistence) {
    case Persistence::Plugin: {
      std::optional<std::string> ongoing, done;
      if (services) {
        ongoing = services->PluginOngoingTimers();
        done = services->PluginDoneTimers();
      }
      InitiateTimerFromService(ongoing, done);
      break;
    }
    case Persistence::Store:
      // Must come before SaveTimers, which overwrites the last stored time that the elapsed time
      // is measured from. Saving right after the restore also drops the timers just reported as
      // done, so the next start does not report them again.
      Init_iOS_Timers(engine::Prefs::GetString(kStoreKey, ""));
      SaveTimers();
      if (retentionTimers && services && services->HasPlugin()) AddRetentionTimers();
      break;
    case Persistence::None:
      break;
  }
  SetEndOfDayTimer();
}

void TimeManager::InitiateTimerFromService(const std::optional<std::string>& ongoing,
                                           const std::optional<std::string>& done) {
  engine::Log::Info("ongoingTimers: " + ongoing.value_or(""));
  engine::Log::Info("doneTimers: " + done.value_or(""));
  timers.clear();
  doneTimers.clear();
  if (done && !done->empty()) {
    auto parsed = engine::ParseJson(*done, "doneTimers");
    if (parsed && parsed->is_array())
      for (auto& n : *parsed)
        if (n.is_string()) doneTimers.push_back(n.get<std::string>());
  }
  if (ongoing && !ongoing->empty()) {
    auto parsed = engine::ParseJson(*ongoing, "ongoingTimers");
    if (parsed && parsed->is_object()) {
      const engine::Json* list = nullptr;
      for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        std::string k = it.key();
        for (auto& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The key matches in any letter case; if several match, the last one wins.
        if (k == "timers") list = &it.value();
      }
      if (list && list->is_array())
        for (auto& j : *list) {
          Timer t = Timer::FromJson(j);
          if (FindTimerWithName(t.timerName) < 0) timers.push_back(std::make_shared<Timer>(t));
        }
    } else if (parsed) {
      engine::Log::Warning("ongoingTimers: not an object; no timers restored");
    }
  }
  // A name that is also among the ongoing timers is not reported here; the countdown will end that
  // one.
  for (const auto& name : doneTimers)
    if (FindTimerWithName(name) < 0) TimerIsDone(name);
  StartCountdown();
  // Added after the restore, so a restored timer of the same name keeps its remaining time.
  if (retentionTimers) AddRetentionTimers();
}

void TimeManager::GetDoneTimers(const std::string& text) {
  engine::Log::Info("GetDoneTimers: " + text);
  if (text.empty()) return;
  // Kept in the store, the timers are counted here; the plug-in's copies only notify, and
  // their reports would tell the listeners twice.
  if (persistence != Persistence::Plugin) return;
  auto parsed = engine::ParseJson(text, "GetDoneTimers");
  if (!parsed || !parsed->is_array()) return;
  doneTimers.clear();
  for (auto& n : *parsed)
    if (n.is_string()) doneTimers.push_back(n.get<std::string>());
  // A copy is walked because a handler may change doneTimers. The member keeps the names
  // afterwards, since GetOnGoingTimers leaves out timers found there.
  auto names = doneTimers;
  for (const auto& name : names) TimerIsDone(name);
}

// Replaces the whole list in Plugin mode. Text that is not a JSON object leaves the current timers
// alone, while an object without a timer array empties them.
void TimeManager::GetOnGoingTimers(const std::string& text) {
  engine::Log::Info("GetOnGoingTimers: " + text);
  if (text.empty()) return;
  if (persistence != Persistence::Plugin) return;
  auto parsed = engine::ParseJson(text, "GetOnGoingTimers");
  if (!parsed || !parsed->is_object()) return;
  const engine::Json* list = nullptr;
  for (auto it = parsed->begin(); it != parsed->end(); ++it) {
    std::string k = it.key();
    for (auto& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (k == "timers") list = &it.value();
  }
  std::vector<TimerPtr> fresh;
  if (list && list->is_array())
    for (auto& j : *list) {
      Timer t = Timer::FromJson(j);
      bool dup = false;
      for (auto& f : fresh) dup = dup || f->timerName == t.timerName;
      for (auto& d : doneTimers) dup = dup || d == t.timerName;
      if (!dup) fresh.push_back(std::make_shared<Timer>(t));
    }
  // These are new objects, so they match nothing in pausedTimers_ and a pending pause is not taken
  // off the values just received. Pointers obtained earlier from AddTimer refer to timers that are
  // no longer counted.
  timers = std::move(fresh);
  StartCountdown();
}

void TimeManager::Init_iOS_Timers(const std::string& text) {
  if (text.empty()) return;
  auto parsed = engine::ParseJson(text, kStoreKey);
  std::vector<Timer> stored;
  if (parsed && parsed->is_object() && parsed->contains("activeTimers") && (*parsed)["activeTimers"].is_array()) {
    for (auto& j : (*parsed)["activeTimers"]) stored.push_back(Timer::FromJson(j));
  } else {
    engine::Log::Error("iosTimers: the stored timers cannot be read; starting without them");
  }
  timers.clear();
  // A missing or unreadable last time is replaced by the present one, so about zero seconds pass
  // and the timers keep what they had.
  double elapsed =
      std::chrono::duration<double>(Now() - iOS_lastGameTime()).count();
  if (elapsed < 0) {
    // The clock was set back: no sound elapsed time, so the timers keep what they had.
    engine::Log::Warning("iosTimers: the clock is behind the last stored time; timers keep their remaining time");
    elapsed = 0;
  }
  for (const Timer& t : stored) {
    // Handlers run here while the list is still being filled. A timer they add takes precedence
    // over a stored one of the same name further on.
    if (t.timeRemain - elapsed <= 0) {
      TimerIsDone(t.timerName);
      continue;
    }
    if (FindTimerWithName(t.timerName) >= 0) continue;
    auto fresh = std::make_shared<Timer>(t);
    // The fraction is cut off: 100 left after 40.5 seconds becomes 59. A rest of 0.3 is kept as 0
    // and ends at the first tick.
    fresh->timeRemain = static_cast<int>(std::trunc(t.timeRemain - elapsed));
    timers.push_back(fresh);
  }
  StartCountdown();
}

// The remaining times and the moment they were true are written together, because loading
// subtracts the time since that moment from them.
void TimeManager::SaveTimers() {
  engine::Json list = engine::Json::array();
  for (auto& t : timers) list.push_back(t->ToJson());
  engine::Json root = engine::Json::object();
  root["activeTimers"] = list;
  engine::Prefs::SetString(kStoreKey, engine::ToCompactJson(root));
  set_iOS_lastGameTime(Now());
}

// ---- the stored last time ----

long long TimeManager::ToBinary(std::chrono::system_clock::time_point t) {
  long long micros = std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
  // A microsecond is ten ticks, so one second after the start of 1970 adds 10,000,000.
  unsigned long long ticks = static_cast<unsigned long long>(kUnixEpochTicks + micros * 10);
  // The set top bit makes the result negative, so the stored text begins with a minus sign, which
  // std::stoll reads back.
  return static_cast<long long>((ticks & kTicksMask) | kLocalMask);
}

std::optional<std::chrono::system_clock::time_point> TimeManager::FromBinary(long long code) {
  long long ticks = static_cast<long long>(static_cast<unsigned long long>(code) & kTicksMask);
  if (ticks <= 0) return std::nullopt;
  long long micros = (ticks - kUnixEpochTicks) / 10;
  // A stored code can name any year; the clock holds about 292 years either side of 1970.
  // Half of that keeps the time passed since (now minus this) inside the clock as well.
  constexpr long long kClockMicros = std::numeric_limits<std::chrono::system_clock::rep>::max() /
                                     (std::chrono::system_clock::period::den / 1'000'000) / 2;
  if (micros > kClockMicros || micros < -kClockMicros) return std::nullopt;
  return std::chrono::system_clock::time_point(std::chrono::microseconds(micros));
}

std::chrono::system_clock::time_point TimeManager::iOS_lastGameTime() {
  std::string text = engine::Prefs::GetString(kLastGameTimeKey, "");
  if (!text.empty()) {
    try {
      size_t used = 0;
      long long code = std::stoll(text, &used);
      // Text with anything after the number is refused: "123abc" stops at 3 of 6 characters.
      // std::stoll throws when there is no number or it is out of range, hence the catch.
      if (used == text.size())
        if (auto t = FromBinary(code)) return *t;
    } catch (...) {
    }
    engine::Log::Warning(std::string(kLastGameTimeKey) + ": unreadable stored time; taking now");
  }
  auto now = Now();
  // Reading has a side effect here: the substitute is stored, so the next read finds a valid time.
  set_iOS_lastGameTime(now);
  return now;
}

void TimeManager::set_iOS_lastGameTime(std::chrono::system_clock::time_point t) {
  // Passed as text because PlayerData::Save refuses a 64-bit integer with a logged error.
  PlayerData::Save(kLastGameTimeKey, std::to_string(ToBinary(t)), true);
}

// ---- retention and end of day ----

void TimeManager::AddRetentionTimers() {
  int h = LocalTm(Now()).tm_hour;
  struct Row {
    const char* name;
    int duration;
    const char* title;
    const char* msg;
  };
  // Only the hour is subtracted, not the minutes. Started at 15:20, Day1 lasts 34 - 15 = 19 hours
  // and ends at 10:20 the next day.
  const Row rows[] = {{"Day1", (34 - h) * 3600, "Day1_Title", "Day1_Msg"},
                      {"Day7", (202 - h) * 3600, "Day7_Title", "Day7_Msg"},
                      {"Day30", (754 - h) * 3600, "Day30_Title", "Day30_Msg"}};
  for (const Row& r : rows) {
    // A stored 1 under the timer's own name switches that timer off.
    if (engine::Prefs::GetInt(r.name, 0) == 1) continue;
    std::string title = services ? services->SettingText(r.title) : "";
    std::string msg = services ? services->SettingText(r.msg) : "";
    AddTimer(Timer(r.name, r.duration, r.duration, title, msg, false, std::string("def")));
  }
}

void TimeManager::AddDailyTimer(int secondsToTommorrow) {
  std::string title = services ? services->SettingText("dailyCrosswordNotifTitle") : "";
  std::string msg = services ? services->SettingText("dailyCrosswordNotifMsg") : "";
  AddTimer(Timer("DailyTimer", secondsToTommorrow, secondsToTommorrow, title, msg, false, std::nullopt));
}

void TimeManager::CheckScoreBlocker(const DateTime& at) {
  if (checkScoreBlocker) checkScoreBlocker(at);
}

void TimeManager::SetEndOfDayTimer() {
  // The reply may arrive after this component is destroyed, so both callbacks test this token
  // before touching any member.
  auto alive = lifetime();
  auto fallbackDuration = [this] {
    long long d = services ? services->SettingNumber("dailyCrosswordTimerDuration") : 0;
    // A missing or non-positive setting becomes 86400 seconds, a full day.
    if (d <= 0) d = 86400;
    return static_cast<int>(d > 2147483647LL ? 2147483647LL : d);
  };
  if (!services) {
    AddDailyTimer(fallbackDuration());
    CheckScoreBlocker(LocalDateTime(Now()));
    engine::Log::Info("SetEndOfDayTimer: (error) is done => no backend,");
    return;
  }
  services->GetAppConfig(
      [this, alive, fallbackDuration](const std::string& data) {
        if (alive.expired()) return;
        auto config = AppConfig::FromJsonText(data, "SetEndOfDayTimer");
        bool ok = false;
        if (config) {
          if (GameManager::instance) GameManager::instance->appConfig = *config;
          // Stored before server_time is checked, so the configuration is kept even when that text
          // turns out unreadable.
          engine::Prefs::SetString(AppConfig::kStoreKey, config->ToJsonText());
          // Without this removal AddTimer would return the timer already listed and the served
          // length would be lost.
          RemoveTimer("DailyTimer", true, true);
          RemoveTimer("ScoreBlocker", true, true);
          float diff = config->midnight_diff;
          // A served value beyond an int (or not a number) must not become undefined behaviour.
          int seconds = std::isfinite(diff) ? static_cast<int>(std::clamp<double>(
                                                  std::trunc(diff), std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()))
                                            : 0;
          AddDailyTimer(seconds);
          if (auto serverTime = ParseInvariant(config->server_time)) {
            CheckScoreBlocker(*serverTime);
            engine::Log::Info("SetEndOfDayTimer: try is done");
            setDailyTimer = true;
            ok = true;
          }
        }
        if (!ok) {
          // If the configuration was read but server_time was not, DailyTimer is already listed
          // with the served length and this call changes nothing; the device's time then serves
          // just for the score check.
          AddDailyTimer(fallbackDuration());
          CheckScoreBlocker(LocalDateTime(Now()));
          engine::Log::Info("SetEndOfDayTimer: catch is done");
        }
      },
      [this, alive, fallbackDuration](const TimerServices::ErrorReply& e) {
        if (alive.expired()) return;
        AddDailyTimer(fallbackDuration());
        CheckScoreBlocker(LocalDateTime(Now()));
        engine::Log::Info("SetEndOfDayTimer: (error) is done => " + e.data + "," + e.redirect_uri + "," +
                          e.response_type + "," + e.scope + ",");
      });
}

// Stores nothing: it parses the server_time held by GameManager, and gives a default DateTime when
// there is no instance or the text does not parse.
DateTime TimeManager::SetServerTime() {
  std::string text = GameManager::instance ? GameManager::instance->appConfig.server_time : "";
  if (auto t = ParseInvariant(text)) return *t;
  engine::Log::Warning("SetServerTime: the text \"" + text + "\" is not a date and time");
  return DateTime{};
}

std::optional<DateTime> TimeManager::ParseInvariant(const std::string& text) {
  int a = 0, b = 0, c = 0, H = 0, M = 0, S = 0;
  char tail = 0;
  DateTime d;
  // The trailing %c catches leftovers: any further character raises the count to 7 and the match
  // fails.
  if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &a, &b, &c, &H, &M, &S, &tail) == 6) {
    d.month = a, d.day = b, d.year = c;
  } else if (std::sscanf(text.c_str(), "%d-%d-%d%*[ T]%d:%d:%d", &a, &b, &c, &H, &M, &S) == 6) {
    d.year = a, d.month = b, d.day = c;
  } else if (std::sscanf(text.c_str(), "%d/%d/%d%c", &a, &b, &c, &tail) == 3) {
    d.month = a, d.day = b, d.year = c;
    H = M = S = 0;
  } else {
    return std::nullopt;
  }
  d.hour = H, d.minute = M, d.second = S;
  if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || H < 0 || H > 23 ||
      M < 0 || M > 59 || S < 0 || S > 59)
    return std::nullopt;
  return d;
}

std::string TimeManager::FormatRemain(int seconds) {
  if (seconds < 0) seconds = 0;
  // Whole days are left out: 90061 seconds, a day plus 1:01:01, shows as 01:01:01.
  int h = (seconds / 3600) % 24, m = (seconds / 60) % 60, s = seconds % 60;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
  return buf;
}

}  // namespace core
