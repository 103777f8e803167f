#pragma once

#include <string>

#include "core/date.h"

namespace zelvo::cli {

// A day as YYYY-MM-DD, and a month as YYYY-MM: as the commands print them.
std::string IsoText(const TDate& date);
std::string MonthText(int year, int month);

}  // namespace zelvo::cli
