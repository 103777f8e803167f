#pragma once

#include <string>
#include <vector>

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

}  // namespace zelvo
