#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::cli {

// One month of the diary as show prints it.
struct ShownMonth {
  std::string label;  // the grid's, e.g. "12月"
  int year = 0;
  int month = 0;
  std::vector<int64_t> minutes;  // of days 1, 2, … up to the last shown
  int64_t total = 0;             // of those days
};

// The month as a block of weeks starting on first_day_of_week (1 for Monday to 7 for
// Sunday), as cal lays them out, each week a line of day numbers over a line of their
// minutes; below a heading with the month's total.
std::string MonthCalendar(const ShownMonth& month, int first_day_of_week);

}  // namespace zelvo::cli
