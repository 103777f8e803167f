#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/short_date.h"
#include "core/short_date_pattern.h"

namespace zelvo {

// The section of a month: the short-date text of its first day.
std::string SectionOf(const ShortDateFormat& format, int Year, int Month);

// The inverse of SectionOf: the first day of the month whose section this is, or nullopt
// when the name is no month's section in this format. Letter case does not count, as
// when the diary is read. A two-digit year is the one from 50 years before today's
// year to 49 after, so that a diary's past comes first.
std::optional<TDate> MonthOfSection(const ShortDateFormat& format, std::string_view section,
                                    const TDate& today);
// The same for a pattern split already.
std::optional<TDate> MonthOfSectionIn(const std::vector<DatePatternPart>& parts,
                                      std::string_view section, const TDate& today);

// The key of a day: exactly two digits, the second and third characters of day + 100.
std::string KeyOf(int day);

}  // namespace zelvo
