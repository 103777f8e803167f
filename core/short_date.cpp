/*
 * Renders a date by walking the parts of a split pattern, copying text parts and writing the
 * others as digits. FormatShortDate splits the pattern on every call; a caller with many dates can
 * split once and use FormatDateParts.
 */
#include "core/short_date.h"

#include "core/short_date_pattern.h"

namespace zelvo {
namespace {

// value in decimal, padded with zeros to width.
void AppendDigits(std::string& out, int value, int width) {
  if (value < 0) {
    out += '-';
    value = -value;
  }
  const std::string digits = std::to_string(value);
  // The width is a minimum, nothing is cut: 6 in width 2 gives "06", 12 in width 1 stays "12".
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

std::string FormatShortDate(const ShortDateFormat& format, const TDate& date) {
  return FormatDateParts(SplitDatePattern(format), date);
}

std::string FormatDateParts(const std::vector<DatePatternPart>& parts, const TDate& date) {
  using Part = DatePatternPart;
  std::string out;
  for (const Part& part : parts) {
    switch (part.kind) {
      case Part::kYear4:
        AppendDigits(out, date.Year, 4);
        break;
      case Part::kYear2:
        // 2005 % 100 is 5, which the width turns into "05".
        AppendDigits(out, date.Year % 100, 2);
        break;
      case Part::kMonth2:
        AppendDigits(out, date.Month, 2);
        break;
      case Part::kMonth:
        AppendDigits(out, date.Month, 1);
        break;
      case Part::kDay2:
        AppendDigits(out, date.Day, 2);
        break;
      case Part::kDay:
        AppendDigits(out, date.Day, 1);
        break;
      case Part::kText:
        out += part.text;
        break;
    }
  }
  return out;
}

}  // namespace zelvo
