// A named countdown. Times are whole seconds. TimeManager counts `timeRemain` down in place,
// so whoever keeps the shared record that AddTimer returned reads the live remaining time.
// Two timers are the same timer when their names are equal.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace core {

class Timer {
 public:
  std::string timerName;
  int timerDuration = 0;
  int timeRemain = 0;
  std::optional<std::string> notifTitle;
  std::optional<std::string> notifMsg;
  bool loop = false;
  std::optional<std::string> notifType;  // "def", or no value

  Timer() = default;
  Timer(std::string timerName, int timerDuration, int timeRemain, std::optional<std::string> notifTitle,
        std::optional<std::string> notifMsg, bool loop, std::optional<std::string> notifType);

  bool operator==(const Timer& other) const { return timerName == other.timerName; }
  size_t Hash() const { return std::hash<std::string>()(timerName); }

  // {"timerName", "timerDuration", "timeRemain", "notifTitle", "notifMsg", "loop", "notifType"};
  // a text without a value is null.
  engine::Json ToJson() const;
  std::string ToJsonText() const;
  // Keys match in any letter case; a missing or mistyped member leaves the field empty, 0 or
  // false. Never throws.
  static Timer FromJson(const engine::Json& object);
};

using TimerPtr = std::shared_ptr<Timer>;

}  // namespace core
