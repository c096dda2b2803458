/*
 * Converts instants, held as 100-nanosecond ticks since 1601, to and from Unix seconds and local
 * calendar fields. The conversions that make a DateTime all end in FromFileTime, which clamps the
 * ticks. WallClock reads the system clock until Set is called, and from then on adds the game's
 * Realtime to a stored start.
 */
#include "engine/base/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/GameClock.h"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kUnixEpochSeconds = 11'644'473'600;  // 1970, counted from 1601.
constexpr std::int64_t kLastSecond = 265'046'774'399;       // The end of 9999.
constexpr int kCalendarBaseYear = 1900;

std::tm ToCalendar(const LocalTime& local) {
  std::tm fields{};
  fields.tm_year = local.year - kCalendarBaseYear;
  fields.tm_mon = local.month - 1;
  fields.tm_mday = local.day;
  fields.tm_hour = local.hour;
  fields.tm_min = local.minute;
  fields.tm_sec = local.second;
  // Negative lets mktime work out for itself whether daylight saving applies on that date.
  fields.tm_isdst = -1;
  return fields;
}

}  // namespace

// Both day numbers come from the same calendar, so leap years need no case of their own: 1 March
// 2024 gives 61.
int LocalTime::DayOfYear() const { return DayNumber() - LocalTime{.year = year}.DayNumber() + 1; }

int LocalTime::DayNumber() const {
  // Reads the local date as if it were UTC, where each day has 86,400 seconds and no daylight
  // saving. Midnight is then an exact multiple, so even 31 December 1969 divides cleanly, to -1.
  std::tm midnight = ToCalendar({.year = year, .month = month, .day = day});
  return static_cast<int>(timegm(&midnight) / kSecondsPerDay);
}

DateTime DateTime::Now() { return Service<WallClock>().Now(); }

DateTime DateTime::FromFileTime(std::int64_t ticks) {
  DateTime time;
  time.ticks = std::clamp<std::int64_t>(ticks, 0, kLastSecond * kTicksPerSecond);
  return time;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return FromFileTime(kUnixEpochSeconds * kTicksPerSecond).AddSeconds(seconds);
}

DateTime DateTime::FromLocal(const LocalTime& local) {
  std::tm fields = ToCalendar(local);
  return FromUnixSeconds(static_cast<double>(std::mktime(&fields)));
}

double DateTime::UnixSeconds() const { return SecondsSince(FromUnixSeconds(0)); }

LocalTime DateTime::Local() const {
  // Drops the fraction of a second. Ticks are never negative, so the division rounds down for
  // dates before 1970 too.
  const std::time_t seconds = ticks / kTicksPerSecond - kUnixEpochSeconds;
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return {fields.tm_year + kCalendarBaseYear,
          fields.tm_mon + 1,
          fields.tm_mday,
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec};
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Bounded before llround, whose result is unspecified for NaN or a value too large. Even the
  // largest ticks plus the largest step, about 5.3e18, fit in 64 bits; NaN leaves the time as it
  // was.
  const double bounded = std::isnan(seconds) ? 0 : std::clamp<double>(seconds, -kLastSecond, kLastSecond);
  return FromFileTime(ticks + std::llround(bounded * kTicksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

DateTime WallClock::Now() const {
  if (startUp) return startUp->AddSeconds(Time().Realtime() + shift);
  const std::chrono::duration<double> system = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(system.count() + shift);
}

void WallClock::Set(DateTime time) {
  // Takes off the time already run, so that Now reads `time` at this moment: set at Realtime 5,
  // the clock shows `time` plus 3 seconds at Realtime 8. Earlier shifts are dropped, or they would
  // be added on top.
  startUp = time.AddSeconds(-Time().Realtime());
  shift = 0;
}

}  // namespace engine
