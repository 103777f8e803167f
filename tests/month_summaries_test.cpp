// What a chart of the diary's months is drawn from: the months evenly spaced in time
// and the days of one month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/diary_days.h"

namespace zelvo {
namespace {

std::string Months(const std::vector<MonthSummary>& months) {
  std::string text;
  for (const MonthSummary& m : months) {
    text += std::to_string(m.Year) + "-" + std::to_string(m.Month) + ":" + std::to_string(m.Total) +
            " ";
  }
  return text;
}

TEST(EveryMonthThroughTest, FillsTheGapsUpToTodaysMonth) {
  const struct {
    std::vector<DiaryDay> days;
    TDate today;
    const char* months;
  } cases[] = {
      {{}, {2026, 12, 18}, "2026-12:0 "},
      {{{{2026, 12, 1}, 5}}, {2026, 12, 18}, "2026-12:5 "},
      // Across the new year, a month without calls between.
      {{{{2025, 11, 3}, 7}, {{2026, 1, 2}, -4}},
       {2026, 2, 1},
       "2025-11:7 2025-12:0 2026-1:-4 2026-2:0 "},
      // A day after today (set by hand) still shows its month.
      {{{{2027, 1, 5}, 9}}, {2026, 12, 18}, "2027-1:9 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Months(EveryMonthThrough(SummariesOf(c.days), c.today)), c.months) << c.months;
  }
}

TEST(EveryMonthThroughTest, ThirtyYearsAreEveryMonthOnce) {
  const std::vector<MonthSummary> every =
      EveryMonthThrough(SummariesOf({{{1996, 12, 31}, 1}}), {2026, 12, 18});
  ASSERT_EQ(every.size(), 30u * 12 + 1);
  EXPECT_EQ(every.front().Total, 1);
  EXPECT_EQ(every[12].Year, 1997);
  EXPECT_EQ(every[12].Month, 12);
}

TEST(MinutesOfDaysTest, TheWholeMonthWithZerosBetween) {
  const std::vector<DiaryDay> days = {
      {{2024, 1, 31}, 3}, {{2024, 2, 1}, 10}, {{2024, 2, 29}, -2}, {{2024, 3, 1}, 4}};
  const struct {
    int year, month;
    std::vector<int64_t> first, last;
    size_t length;
  } cases[] = {
      {2024, 2, {10, 0}, {0, -2}, 29},  // leap February
      {2023, 2, {0, 0}, {0, 0}, 28},
      {2024, 1, {0, 0}, {0, 3}, 31},
  };
  for (const auto& c : cases) {
    const std::vector<int64_t> minutes = MinutesOfDays(days, c.year, c.month);
    ASSERT_EQ(minutes.size(), c.length);
    EXPECT_EQ(std::vector<int64_t>(minutes.begin(), minutes.begin() + 2), c.first);
    EXPECT_EQ(std::vector<int64_t>(minutes.end() - 2, minutes.end()), c.last);
  }
}

}  // namespace
}  // namespace zelvo
