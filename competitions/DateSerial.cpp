/*
 * Packs a tick count and a kind into one 64-bit number, and turns local calendar times into
 * universal ticks and back by the C library's zone rules. FromLocal converts first and then packs;
 * ToDateTime unpacks and converts only the local kind. The zone is looked up at each conversion,
 * so the same serial can read as another wall time after the device changes zone.
 */
#include "competitions/DateSerial.h"

#include <ctime>

namespace competitions {

namespace {
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;

// Rounds down where plain division rounds toward zero: -1 over 10'000'000 gives -1, not 0.
// UtcTicksToLocal needs this so that the ticks left over are never negative for times before 1970.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
}  // namespace

// Works on unsigned bits so the kind can reach the sign bit. Local is 2, which sets bit 63, so
// local serials are negative numbers and their text begins with a minus sign. Ticks outside the
// low 62 bits are cut off.
int64_t DateSerial::Make(int64_t ticks, DateKind kind) {
  const uint64_t bits = (static_cast<uint64_t>(ticks) & kTicksMask) | (static_cast<uint64_t>(kind) << 62);
  return static_cast<int64_t>(bits);
}

int64_t DateSerial::Ticks(int64_t serial) { return static_cast<int64_t>(static_cast<uint64_t>(serial) & kTicksMask); }

DateKind DateSerial::Kind(int64_t serial) {
  return static_cast<DateKind>((static_cast<uint64_t>(serial) >> 62) & 3u);
}

int64_t DateSerial::LocalToUtcTicks(const core::DateTime& local) {
  std::tm tm{};
  // tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  tm.tm_year = local.year - 1900;
  tm.tm_mon = local.month - 1;
  tm.tm_mday = local.day;
  tm.tm_hour = local.hour;
  tm.tm_min = local.minute;
  tm.tm_sec = local.second;
  // -1 leaves it to mktime to decide whether summer time applies on that date.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  // The zone's offset at that moment, in whole seconds: local wall ticks minus universal ticks.
  const core::DateTime wall{local.year, local.month, local.day, local.hour, local.minute, local.second, 0};
  std::tm utc{};
  gmtime_r(&t, &utc);
  const int64_t utcWall = core::DateTime::FromTm(utc).Ticks();
  std::tm back{};
  localtime_r(&t, &back);
  // In a zone 3:30 ahead, local 12:00 against universal 08:30 gives an offset of 12,600 s in
  // ticks, and taking it from the wall time yields 08:30.
  const int64_t offset = core::DateTime::FromTm(back).Ticks() - utcWall;
  return wall.Ticks() - offset + local.millisecond * 10'000LL;
}

core::DateTime DateSerial::UtcTicksToLocal(int64_t utcTicks) {
  const int64_t sinceEpoch = utcTicks - kUnixEpochTicks;
  const std::time_t secs = static_cast<std::time_t>(FloorDiv(sinceEpoch, kTicksPerSecond));
  const int64_t subTicks = sinceEpoch - static_cast<int64_t>(secs) * kTicksPerSecond;
  std::tm tm{};
  localtime_r(&secs, &tm);
  // A millisecond is 10'000 ticks, and anything finer is dropped: 1'234'567 left-over ticks become
  // 123 ms.
  return core::DateTime::FromTm(tm, static_cast<int>(subTicks / 10'000));
}

int64_t DateSerial::FromLocal(const core::DateTime& local) { return Make(LocalToUtcTicks(local), DateKind::Local); }

core::DateTime DateSerial::ToDateTime(int64_t serial) {
  const int64_t ticks = Ticks(serial);
  if (Kind(serial) == DateKind::Local) return UtcTicksToLocal(ticks);
  return core::DateTime::FromTicks(ticks);
}

std::optional<int64_t> DateSerial::FromText(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    size_t used = 0;
    // stoll throws when there are no digits or the value does not fit, and both end as nullopt;
    // the length check below turns away text with a tail, such as "12a".
    const long long v = std::stoll(text, &used, 10);
    if (used != text.size()) return std::nullopt;
    return static_cast<int64_t>(v);
  } catch (...) {
    return std::nullopt;
  }
}

int CompareDays(const core::DateTime& a, const core::DateTime& b) {
  // Packs each date into one number that sorts by year, month, then day: 9 March 2024 becomes
  // 20240309.
  const int da = a.year * 10000 + a.month * 100 + a.day, db = b.year * 10000 + b.month * 100 + b.day;
  return da < db ? -1 : (da > db ? 1 : 0);
}

core::DateTime AddSeconds(const core::DateTime& t, int64_t seconds) {
  return core::DateTime::FromTicks(t.Ticks() + seconds * DateSerial::kTicksPerSecond);
}

}  // namespace competitions
