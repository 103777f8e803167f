#pragma once

#include <cstdint>

#include "core/date.h"

// Counting days across months and years, in the proleptic Gregorian calendar.
namespace zelvo {

// The day's number, counted from 1 January 1970 (which is 0).
int64_t DayNumber(const TDate& date);
TDate DateOfDayNumber(int64_t number);

inline TDate DaysAfter(const TDate& date, int64_t days) {
  return DateOfDayNumber(DayNumber(date) + days);
}
// How many days from a to b: 0 for the same day, negative when b comes first.
inline int64_t DaysBetween(const TDate& a, const TDate& b) { return DayNumber(b) - DayNumber(a); }

}  // namespace zelvo
