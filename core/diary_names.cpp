/*
 * Names a month's section and a day's key.
 */
#include "core/diary_names.h"

namespace zelvo {

std::string SectionOf(const ShortDateFormat& format, int Year, int Month) {
  return FormatShortDate(format, TDate{Year, Month, 1});
}

// Day 7 becomes 107, then "07".
std::string KeyOf(int day) { return std::to_string(day + 100).substr(1, 2); }

}  // namespace zelvo
