#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

/// A date and time on the local calendar. Fields beyond their range carry over, so `day + 1` is always tomorrow.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// 1 to 366.
  int DayOfYear() const;

  /// Calendar days since 1 January 1970.
  int DayNumber() const;
};

/// An instant. Values from outside are clamped to the years 1601 to 9999.
class DateTime {
 public:
  DateTime() = default;

  /// The wall clock's reading.
  static DateTime Now();

  /// A file time counts 100-nanosecond ticks since 1 January 1601 UTC.
  static DateTime FromFileTime(std::int64_t ticks);
  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromLocal(const LocalTime& local);

  std::int64_t FileTime() const { return ticks; }
  double UnixSeconds() const;
  LocalTime Local() const;

  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;

  bool operator==(const DateTime&) const = default;
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  std::int64_t ticks = 0;
};

/// What `DateTime::Now` reads: the system's clock, until a test or the driver sets it. A service.
class WallClock {
 public:
  DateTime Now() const;

  /// From here on the clock starts at `time` and runs with the frames.
  void Set(DateTime time);

  /// Jumps the clock, forward or back, while game time stands still.
  void Shift(double seconds) { shift += seconds; }

 private:
  std::optional<DateTime> startUp;  ///< When set: the reading at start-up.
  double shift = 0;
};

}  // namespace engine
