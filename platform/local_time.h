#pragma once

#include <cstdint>

#include "core/date.h"

// Moments as the user's clock shows them, in the time zone the C library follows (TZ,
// else the system's): call logs keep their moments in UTC, the diary in local days.
namespace zelvo {

struct LocalTime {
  TDate Day;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// The local time of a moment in seconds since 1970, UTC.
LocalTime LocalTimeOf(int64_t utc_seconds);
inline TDate LocalDayOf(int64_t utc_seconds) { return LocalTimeOf(utc_seconds).Day; }

// The moment a local wall-clock time names, in seconds since 1970, UTC; a time that a
// change of clocks makes twice or never is taken as the C library takes it.
int64_t UtcOfLocalTime(const LocalTime& time);

}  // namespace zelvo
