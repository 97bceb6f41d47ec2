// The game's named countdowns. Once a second (game time) every timer loses a second, plus the
// length of the last pause; a timer that drops below 1 expires: its name is sent as a message
// to every listener object, and it restarts (loop) or leaves the list. On this build the
// timers are kept in the store ("iosTimers") and rebuilt at start from the time that passed,
// and the device plug-in, when there is one, gets each timer for its notification.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/Utils.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace core {

class TimerServices;

class TimeManager : public engine::Component {
 public:
  // Where the timers live between runs.
  enum class Persistence {
    Plugin,  // the device plug-in keeps them (a phone); rebuilt from its lists at start
    Store,   // the key/value store keeps them; rebuilt from the time passed at start
    None,    // nothing is kept
  };

  static constexpr const char* kStoreKey = "iosTimers";
  static constexpr const char* kLastGameTimeKey = "iOS_lastGameTime";

  TimeManager();
  ~TimeManager() override;

  // ---- set in the scene ----
  Persistence persistence = Persistence::Store;
  TimerServices* services = nullptr;
  // Retention notifications ("Day1", "Day7", "Day30") are scheduled when a plug-in notifies.
  bool retentionTimers = true;
  void AddListener(engine::GameObject* listener);
  std::vector<engine::GameObject*> timersManager() const;
  // The daily crossword's score-blocker test, given the server's (or the local) time.
  std::function<void(const DateTime&)> checkScoreBlocker;

  // ---- state ----
  std::vector<TimerPtr> timers;
  std::vector<std::string> doneTimers;
  bool setDailyTimer = false;
  int lasPausedtime = 0;

  // ---- operations ----
  void Init();
  void InitTimerManager();
  TimerPtr AddTimer(const Timer& timer);
  TimerPtr AddTimer(TimerPtr timer);
  void RemoveTimer(const std::string& name, bool first = true, bool removeFromService = true);
  int FindTimerWithName(const std::string& name, bool first = true) const;
  bool Hastimer(const std::string& name) const { return FindTimerWithName(name) >= 0; }
  TimerPtr Find(const std::string& name) const;
  void TimerIsDone(const std::string& name);
  void SaveTimers();
  void SetEndOfDayTimer();
  void AddRetentionTimers();
  void AddDailyTimer(int secondsToTommorrow);
  // server_time of the hub's configuration; the zero date (logged) when it does not parse.
  DateTime SetServerTime();
  // The plug-in's reports by name.
  void GetDoneTimers(const std::string& text);
  void GetOnGoingTimers(const std::string& text);
  void Init_iOS_Timers(const std::string& text);
  void InitiateTimerFromService(const std::optional<std::string>& ongoing, const std::optional<std::string>& done);

  // When the timers were last stored (kept as the 64-bit date code, local kind).
  std::chrono::system_clock::time_point iOS_lastGameTime();
  void set_iOS_lastGameTime(std::chrono::system_clock::time_point t);
  // The pending pause length; reading takes it.
  int pauseTime();

  bool countdownRunning() const;

  // "HH:mm:ss" of a remaining time.
  static std::string FormatRemain(int seconds);
  // Parses "M/d/yyyy H:mm:ss" and "yyyy-MM-dd[ T]HH:mm:ss"; nullopt otherwise.
  static std::optional<DateTime> ParseInvariant(const std::string& text);
  // The date code of a time: UTC ticks since 0001-01-01 with the local-kind bit set.
  static long long ToBinary(std::chrono::system_clock::time_point t);
  static std::optional<std::chrono::system_clock::time_point> FromBinary(long long code);

  // The wall clock (tests move it).
  static std::chrono::system_clock::time_point Now();
  static void SetClock(std::function<std::chrono::system_clock::time_point()> clock);

  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine Countdown();
  void StartCountdown();
  void StopCountdown();
  void ReportToListeners(const std::string& name);
  void CheckScoreBlocker(const DateTime& at);

  struct Listener {
    engine::GameObject* object;
    std::weak_ptr<const void> alive;
  };
  std::vector<Listener> listeners_;
  engine::RoutineId countdown_ = 0;
  int pendingPause_ = 0;
  // The timers that were running when the last pause ended: only they lose its length.
  std::vector<std::weak_ptr<Timer>> pausedTimers_;
};

}  // namespace core
