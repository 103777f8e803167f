#pragma once

#include <string>

#include "core/date.h"

namespace zelvo {

// The user's short date format, which names the diary's month sections.
struct ShortDateFormat {
  // Letters d, dd, m, mm, yy and yyyy (any case) stand for the date's parts, "/" for
  // Separator, text in single or double quotes is copied without its quotes, and every
  // other character is copied as it stands.
  std::string Pattern = "m/d/yy";
  std::string Separator = "/";
};

// The short-date text of date, e.g. "2000/06/01" for yyyy/mm/dd.
std::string FormatShortDate(const ShortDateFormat& format, const TDate& date);

}  // namespace zelvo
