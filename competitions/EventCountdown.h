// The clock shared by the timed event screens (the challenge and the gift hall): the server's
// time when the screen was set up, the event's first and last calendar days, and the routine
// that counts the seconds to one of them down in the screen's labels.
#pragma once
#include <functional>
#include <vector>

#include "core/Utils.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Label;
}

namespace competitions {

// Countdown text: days:hh:mm:ss from a day up, else hh:mm:ss.
std::string CountdownText(long long seconds);
// Whole seconds from a to b (local calendar times).
long long SecondsBetween(const core::DateTime& a, const core::DateTime& b);
core::DateTime Midnight(const core::DateTime& t);

class EventCountdown : public engine::Component {
 public:
  core::DateTime ServerDate, startDate, endDate;
  double setupClock = 0;
  long long startTime = 0, endTime = 0;  // seconds left to the start, to the end
  engine::RoutineId countdown = 0;

  // The event's days from its stamps, and the server's time (the game's clock without one).
  void SetTimes(long long startStamp, long long endStamp);
  core::DateTime CurrentServerTime() const;
  bool HasStarted() const;

 protected:
  // Once a second writes `*seconds` into every label and counts it down; at zero the routine
  // ends and runs onComplete. Counting to the start, the screen's clock is then moved on to at
  // least the start, so the screen reads as started however late the frames came.
  engine::Routine Countdown(long long* seconds, std::vector<engine::ui::Label*> labels, bool toStart,
                            std::function<void()> onComplete);
};

}  // namespace competitions
