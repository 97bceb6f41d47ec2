// Dates that travel in the profile: the 64-bit date serial, written as signed decimal text. The
// low 62 bits count 100-ns ticks since 0001-01-01 00:00 (proleptic Gregorian); the top two
// bits give the kind (0 unspecified, 1 universal, 2 local). A local time is kept as its
// universal ticks and read back in the device's current zone. All arithmetic is on whole
// ticks, so a serial read back and written again is the same number.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Utils.h"

namespace competitions {

enum class DateKind : int { Unspecified = 0, Utc = 1, Local = 2 };

struct DateSerial {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;  // 1970-01-01 00:00

  static int64_t Make(int64_t ticks, DateKind kind);
  static int64_t Ticks(int64_t serial);
  static DateKind Kind(int64_t serial);

  // A local calendar time of this device, kept as its universal ticks with the local kind.
  static int64_t FromLocal(const core::DateTime& local);
  // The calendar time the serial names: local kinds in the device's zone, the others as kept.
  static core::DateTime ToDateTime(int64_t serial);

  static std::string ToText(int64_t serial) { return std::to_string(serial); }
  // Signed decimal text of a whole serial; nullopt for anything else.
  static std::optional<int64_t> FromText(const std::string& text);

  // Universal ticks of a local calendar time and back (Gregorian, the device's zone).
  static int64_t LocalToUtcTicks(const core::DateTime& local);
  static core::DateTime UtcTicksToLocal(int64_t utcTicks);
};

// Calendar-day order of two times (year, month, day only): <0, 0, >0.
int CompareDays(const core::DateTime& a, const core::DateTime& b);

// Whole seconds of a time of day.
inline int64_t SecondsOfDay(const core::DateTime& t) { return t.hour * 3600LL + t.minute * 60LL + t.second; }

// A calendar time moved by whole seconds (Gregorian, no zone).
core::DateTime AddSeconds(const core::DateTime& t, int64_t seconds);

}  // namespace competitions
