#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/short_date.h"

namespace zelvo {

// One piece of a short date pattern. Rendering and reading section names both go
// through this one reading of the pattern, so that each is the other's exact inverse.
struct DatePatternPart {
  enum Kind { kYear4, kYear2, kMonth2, kMonth, kDay2, kDay, kText };
  Kind kind = kText;
  std::string text;  // kText only: the characters that stand for themselves
};

std::vector<DatePatternPart> SplitDatePattern(const ShortDateFormat& format);

// The parts of a pattern that the user wrote out in full: only the date letters mean
// anything, and every other character, "/" and quotes included, stands for itself.
std::vector<DatePatternPart> SplitLiteralDatePattern(std::string_view pattern);

// A pattern that splits into these parts again, whatever the separator.
std::string JoinDatePattern(const std::vector<DatePatternPart>& parts);

// FormatShortDate for a pattern split already, for one split once and rendered often.
std::string FormatDateParts(const std::vector<DatePatternPart>& parts, const TDate& date);

}  // namespace zelvo
