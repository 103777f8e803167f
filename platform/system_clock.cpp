/*
 * Turns the system time into a local calendar date.
 */
#include "platform/system_clock.h"

#include <ctime>
#include <stdexcept>

namespace zelvo {

TDate SystemClock::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) throw std::runtime_error("no local time");
  // tm counts years from 1900 and months from 0: 126 and 11 give 2026 and 12.
  return TDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace zelvo
