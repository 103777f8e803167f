#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/ini_file.h"
#include "core/section_format_choice.h"

namespace zelvo {

struct DiaryDay {
  TDate date;
  int32_t minutes = 0;
};

// A section that holds no month's days for a reader of all months.
struct SkippedSection {
  enum Why {
    kNoMonth,    // in none of the formats the months are read in
    kSameMonth,  // a second section of a month, in another of them
  };
  std::string name;
  Why why = kNoMonth;
  std::string same_as;  // kSameMonth: the month's section that is read
};

struct DiaryDays {
  std::vector<DiaryDay> days;  // each day once, in date order
  std::vector<SkippedSection> skipped;
};

// Every day the diary holds as a whole number: those of every month's section in the
// formats a choice reads (Readable, in that order of precedence) and those of the
// history. A day in a month's section and in the history counts once, as the section
// holds it, which is what the window shows. The diary's other own sections are passed
// over without a word.
DiaryDays ReadDiaryDays(IniFile& diary, const SectionFormatChoice& formats, const TDate& today);

// The days of one month's section that hold a whole number, by day.
std::map<int, int32_t> MinutesOfMonth(IniFile& diary, const std::string& section, int year,
                                      int month);

// What the days of one month come to.
struct MonthSummary {
  int Year = 0;
  int Month = 0;
  int64_t Total = 0;
  int DaysWithCalls = 0;  // days of more than 0 minutes
  DiaryDay Busiest;       // the first day of the most minutes, if any has calls
};

// A summary for each month that has a day in days (in date order), oldest first.
std::vector<MonthSummary> SummariesOf(const std::vector<DiaryDay>& days);

// The minutes of each day of one month, day 1 first, the whole month long, from days
// (each day once); a day days do not hold is 0.
std::vector<int64_t> MinutesOfDays(const std::vector<DiaryDay>& days, int year, int month);

// Every month from the first of months (oldest first) through the month of through,
// the months without a day among them as empty summaries, so that a chart's months are
// evenly spaced in time. Without months, only through's month.
std::vector<MonthSummary> EveryMonthThrough(const std::vector<MonthSummary>& months,
                                            const TDate& through);

}  // namespace zelvo
