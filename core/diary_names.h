#pragma once

#include <string>

#include "core/short_date.h"

namespace zelvo {

// The section of a month: the short-date text of its first day.
std::string SectionOf(const ShortDateFormat& format, int Year, int Month);

// The key of a day: exactly two digits, the second and third characters of day + 100.
std::string KeyOf(int day);

}  // namespace zelvo
