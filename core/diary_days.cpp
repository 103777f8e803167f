/*
 * Gathers the diary's days from month sections and history sections into one list, then sums them
 * by month. ReadDiaryDays fills a map keyed by date, first from the sections MonthSections keeps,
 * then from the history, so each date ends up there once and in order. SummariesOf depends on that
 * order, and EveryMonthThrough takes summaries in the same order and fills the gaps between them.
 */
#include "core/diary_days.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/diary_names.h"
#include "core/history.h"
#include "core/ini_integer.h"
#include "core/own_sections.h"
#include "core/span.h"

namespace zelvo {
namespace {

// A section that names a month in one of the formats; rank is that format's place.
struct MonthSection {
  std::string name;
  TDate month;
  size_t rank = 0;
};

// The sections that name a month, each in the first format that reads it. Where two
// name the same month, the one in the earlier format wins.
std::vector<MonthSection> MonthSections(const std::vector<std::string>& names,
                                        const std::vector<ShortDateFormat>& formats,
                                        const TDate& today, std::vector<SkippedSection>& skipped) {
  std::vector<MonthSection> found;
  for (const std::string& name : names) {
    // Passed over before any format is tried, so these names are not reported as skipped.
    if (IsOwnSection(name)) continue;
    size_t rank = 0;
    std::optional<TDate> month;
    while (rank < formats.size() && !(month = MonthOfSection(formats[rank], name, today))) ++rank;
    if (!month) {
      skipped.push_back({name, SkippedSection::kNoMonth, ""});
      continue;
    }
    found.push_back({name, *month, rank});
  }
  // Brings the sections of one month together, the earliest format first, so that the loop below
  // need only compare each with the last one kept. Sections equal in both stay in the order of
  // names.
  std::stable_sort(found.begin(), found.end(), [](const MonthSection& a, const MonthSection& b) {
    return a.month != b.month ? a.month < b.month : a.rank < b.rank;
  });
  std::vector<MonthSection> kept;
  for (const MonthSection& section : found) {
    if (!kept.empty() && kept.back().month == section.month) {
      skipped.push_back({section.name, SkippedSection::kSameMonth, kept.back().name});
      continue;
    }
    kept.push_back(section);
  }
  return kept;
}

// The day a month's key names: exactly two digits, as KeyOf writes them; else 0.
int DayOfKey(const std::string& key) {
  // Signs, spaces and single digits are refused here: "07" is day 7, "7" is 0 and so dropped by
  // the caller. "00" and "99" come through as numbers, and the caller's range check drops them.
  if (key.size() != 2 || key[0] < '0' || key[0] > '9' || key[1] < '0' || key[1] > '9') return 0;
  return (key[0] - '0') * 10 + (key[1] - '0');
}

}  // namespace

DiaryDays ReadDiaryDays(IniFile& diary, const SectionFormatChoice& formats, const TDate& today) {
  DiaryDays read;
  const std::vector<std::string> names = diary.SectionNames();
  std::map<TDate, int32_t> days;
  for (const MonthSection& section : MonthSections(names, formats.Readable, today, read.skipped)) {
    const TDate& month = section.month;
    for (const auto& [d, minutes] : MinutesOfMonth(diary, section.name, month.Year, month.Month)) {
      // No two kept sections share a month, so this never overwrites a day.
      days[TDate{month.Year, month.Month, d}] = minutes;
    }
  }
  for (const std::string& name : names) {
    const std::optional<int> year = YearOfHistorySection(name);
    if (!year) continue;
    for (const auto& [key, value] : diary.ReadSectionValues(name)) {
      const std::optional<TDate> day = DayOfHistoryKey(key, *year);
      const std::optional<int32_t> minutes = ParseIniInteger(value);
      // emplace leaves a date that is already in the map as it is, which is why the history must
      // be read second.
      if (day && minutes) days.emplace(*day, *minutes);  // a month's section comes first
    }
  }
  for (const auto& [date, minutes] : days) read.days.push_back({date, minutes});
  return read;
}

std::map<int, int32_t> MinutesOfMonth(IniFile& diary, const std::string& section, int year,
                                      int month) {
  // Bounds the days to the real month, so a key "30" in a February section is not taken for a
  // date.
  const int length = MonthLength(static_cast<uint16_t>(month), static_cast<uint16_t>(year));
  std::map<int, int32_t> days;
  for (const auto& [key, value] : diary.ReadSectionValues(section)) {
    const int d = DayOfKey(key);
    const std::optional<int32_t> minutes = ParseIniInteger(value);
    if (d >= 1 && d <= length && minutes) days.emplace(d, *minutes);
  }
  return days;
}

std::vector<MonthSummary> SummariesOf(const std::vector<DiaryDay>& days) {
  std::vector<MonthSummary> months;
  for (const DiaryDay& day : days) {
    // Only the last summary is compared, so days out of date order would give one month several
    // summaries.
    if (months.empty() || months.back().Year != day.date.Year ||
        months.back().Month != day.date.Month) {
      months.push_back({day.date.Year, day.date.Month, 0, 0, {}});
    }
    MonthSummary& month = months.back();
    // Values of 0 or less count in the total, though not among the days with calls.
    month.Total += day.minutes;
    if (day.minutes > 0) {
      ++month.DaysWithCalls;
      // Busiest starts at 0 minutes and only a strictly larger value replaces it, so of 20, 45, 45
      // the first 45 stays.
      if (day.minutes > month.Busiest.minutes) month.Busiest = day;
    }
  }
  return months;
}

std::vector<int64_t> MinutesOfDays(const std::vector<DiaryDay>& days, int year, int month) {
  std::vector<int64_t> minutes(
      MonthLength(static_cast<uint16_t>(month), static_cast<uint16_t>(year)), 0);
  for (const DiaryDay& day : days) {
    // The day is used as an index unchecked, so it must exist in its month.
    if (day.date.Year == year && day.date.Month == month) minutes[day.date.Day - 1] = day.minutes;
  }
  return minutes;
}

std::vector<MonthSummary> EveryMonthThrough(const std::vector<MonthSummary>& months,
                                            const TDate& through) {
  // Numbers months without a break across years: December 2023 is 24287 and January 2024 is 24288.
  // Dividing by 12 gives the year back, and the remainder plus 1 the month.
  const auto index = [](int year, int month) { return year * 12 + month - 1; };
  // Months later than through are kept: the end is whichever comes last.
  const int last = std::max(index(through.Year, through.Month),
                            months.empty() ? 0 : index(months.back().Year, months.back().Month));
  int next = months.empty() ? last : index(months.front().Year, months.front().Month);
  std::vector<MonthSummary> every;
  auto given = months.begin();
  for (; next <= last; ++next) {
    // given moves on only when its month is reached, so months must be in order with none
    // repeated.
    if (given != months.end() && index(given->Year, given->Month) == next) {
      every.push_back(*given++);
    } else {
      every.push_back({next / 12, next % 12 + 1, 0, 0, {}});
    }
  }
  return every;
}

}  // namespace zelvo
