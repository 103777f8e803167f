/*
 * Converts between UTC seconds and local calendar fields with localtime_r and mktime, one function
 * for each direction.
 */
#include "platform/local_time.h"

#include <ctime>
#include <stdexcept>

namespace zelvo {

LocalTime LocalTimeOf(int64_t utc_seconds) {
  const std::time_t moment = static_cast<std::time_t>(utc_seconds);
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) throw std::runtime_error("no local time");
  // The C library counts years from 1900 and months from 0: March 2024 comes as 124 and 2.
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
          local.tm_hour,
          local.tm_min,
          local.tm_sec};
}

// The fields are shifted back the other way, 2024 to 124 and March to 2.
int64_t UtcOfLocalTime(const LocalTime& time) {
  std::tm local{};
  local.tm_year = time.Day.Year - 1900;
  local.tm_mon = time.Day.Month - 1;
  local.tm_mday = time.Day.Day;
  local.tm_hour = time.Hour;
  local.tm_min = time.Minute;
  local.tm_sec = time.Second;
  local.tm_isdst = -1;  // whatever the zone's rules say for that day
  return static_cast<int64_t>(std::mktime(&local));
}

}  // namespace zelvo
