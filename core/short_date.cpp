#include "core/short_date.h"

#include <cstdio>

#include "core/short_date_pattern.h"

namespace zelvo {
namespace {

std::string Digits(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

}  // namespace

std::string FormatShortDate(const ShortDateFormat& format, const TDate& date) {
  using Part = DatePatternPart;
  std::string out;
  for (const Part& part : SplitDatePattern(format)) {
    switch (part.kind) {
      case Part::kYear4:
        out += Digits(date.Year, 4);
        break;
      case Part::kYear2:
        out += Digits(date.Year % 100, 2);
        break;
      case Part::kMonth2:
        out += Digits(date.Month, 2);
        break;
      case Part::kMonth:
        out += std::to_string(date.Month);
        break;
      case Part::kDay2:
        out += Digits(date.Day, 2);
        break;
      case Part::kDay:
        out += std::to_string(date.Day);
        break;
      case Part::kText:
        out += part.text;
        break;
    }
  }
  return out;
}

}  // namespace zelvo
