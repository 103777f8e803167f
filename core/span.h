#pragma once

#include <array>
#include <cstdint>

#include "core/date.h"

namespace zelvo {

// The days a run works on: the current month from day 1 up to today and the two whole
// months before it. A fourth month, the one before those, is tracked only so that its
// diary section can be erased on save. Arrays are indexed from 1: index 1 is the
// current month, each further index one month earlier.
struct Span {
  std::array<uint16_t, 5> Years{};
  std::array<uint16_t, 5> Months{};
  // Days[1] is today's day of the month; Days[2..4] the whole length of month k.
  std::array<uint16_t, 5> Days{};
  // Span days before day 1 of month grid i; the span index of day d in grid i is
  // d + Offsets[i].
  std::array<int16_t, 4> Offsets{};
};

Span DeriveSpan(const TDate& today);

// Days of the month (28..31), by the Gregorian leap-year rule.
uint16_t MonthLength(uint16_t Month, uint16_t Year);

}  // namespace zelvo
