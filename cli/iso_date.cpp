/*
 * Formats days and months through snprintf into stack buffers, padding with zeros, so year 2024
 * and month 3 give 2024-03.
 */
#include "cli/iso_date.h"

#include <cstdio>

namespace zelvo::cli {

std::string IsoText(const TDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
  return text;
}

std::string MonthText(int year, int month) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d", year, month);
  return text;
}

}  // namespace zelvo::cli
