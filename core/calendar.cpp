#include "core/calendar.h"

namespace zelvo {

// Howard Hinnant's days_from_civil and civil_from_days: eras of 400 years, each of
// which repeats the calendar exactly, starting on 1 March so that a leap day ends one.
int64_t DayNumber(const TDate& date) {
  const int64_t y = date.Year - (date.Month <= 2);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t year_of_era = y - era * 400;
  const int64_t month = date.Month > 2 ? date.Month - 3 : date.Month + 9;
  const int64_t day_of_year = (153 * month + 2) / 5 + date.Day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

TDate DateOfDayNumber(int64_t number) {
  number += 719468;
  const int64_t era = (number >= 0 ? number : number - 146096) / 146097;
  const int64_t day_of_era = number - era * 146097;
  const int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t month = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * month + 2) / 5 + 1);
  const int m = static_cast<int>(month < 10 ? month + 3 : month - 9);
  return TDate{static_cast<int>(year_of_era + era * 400 + (m <= 2)), m, day};
}

}  // namespace zelvo
