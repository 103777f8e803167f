/*
 * Checks how the form turns today's date into the months it works with and the offsets that number
 * their days. Each SpanCase fixes the clock, creates a form with no diary file and compares the
 * derived arrays through TForm1Peek, so the results depend on the date alone. The dates cover year
 * ends, leap and common Februaries, and the shortest and longest spans. Two further tests check
 * the month lengths directly.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/windowless_form1.h"
#include "platform/mem_env.h"
#include "platform/profile_ini_file.h"
#include "support/form1_peek.h"

namespace zelvo {
namespace {

// Month 1 is today's and 4 the oldest. days[0] stops at today, while the others are full lengths.
// An offset is the number of shown days before that month; the fourth month is derived but takes
// no part in the numbering. For 15 March 2004 the offsets are 0, 31 and 31 + 29 = 60, so today is
// 60 + 15 = 75.
struct SpanCase {
  TDate today;
  std::array<std::array<int, 2>, 4> year_months;  // k = 1..4
  std::array<int, 4> days;
  std::array<int, 3> offsets;
  int today_index;
};

// gtest finds this by argument lookup, so it must stay in SpanCase's namespace; a failure then
// shows the date instead of raw bytes.
void PrintTo(const SpanCase& c, std::ostream* os) {
  *os << c.today.Year << "-" << c.today.Month << "-" << c.today.Day;
}

class SpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanTest, DerivesFourMonthsAndOffsets) {
  const SpanCase& c = GetParam();
  MemEnv env;
  ProfileIniFileOpener diary(env);
  FixedClock clock(c.today);
  WindowlessForm1 form(TForm1Services{clock, {}, "/diary/Zelvo.ini", diary});
  form.Logic.FormCreate();

  const TForm1Peek peek{form.Logic};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(peek.Years(k), c.year_months[k - 1][0]) << "k=" << k;
    EXPECT_EQ(peek.Months(k), c.year_months[k - 1][1]) << "k=" << k;
    EXPECT_EQ(peek.Days(k), c.days[k - 1]) << "k=" << k;
  }
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(peek.Offsets(i), c.offsets[i - 1]) << "i=" << i;
  EXPECT_EQ(peek.Offsets(1) + peek.Days(1), c.today_index);
  // At start-up the range ends today.
  EXPECT_EQ(peek.RangeEnd(), c.today_index);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, SpanTest,
    ::testing::Values(
        SpanCase{{2001, 1, 1},
                 {{{2001, 1}, {2000, 12}, {2000, 11}, {2000, 10}}},
                 {1, 31, 30, 31},
                 {61, 30, 0},
                 62},
        SpanCase{{2004, 3, 15},
                 {{{2004, 3}, {2004, 2}, {2004, 1}, {2003, 12}}},
                 {15, 29, 31, 31},
                 {60, 31, 0},
                 75},
        SpanCase{{2000, 2, 29},
                 {{{2000, 2}, {2000, 1}, {1999, 12}, {1999, 11}}},
                 {29, 31, 31, 30},
                 {62, 31, 0},
                 91},
        // The shortest span there is: February of a century year that is no leap year.
        SpanCase{{2100, 3, 1},
                 {{{2100, 3}, {2100, 2}, {2100, 1}, {2099, 12}}},
                 {1, 28, 31, 31},
                 {59, 31, 0},
                 60},
        // The longest: 92 days.
        SpanCase{{2026, 12, 31},
                 {{{2026, 12}, {2026, 11}, {2026, 10}, {2026, 9}}},
                 {31, 30, 31, 30},
                 {61, 31, 0},
                 92},
        SpanCase{{2027, 2, 14},
                 {{{2027, 2}, {2027, 1}, {2026, 12}, {2026, 11}}},
                 {14, 31, 31, 30},
                 {62, 31, 0},
                 76}),
    [](const ::testing::TestParamInfo<SpanCase>& info) {
      const TDate& d = info.param.today;
      // gtest allows only letters, digits and underscores in these names and needs them unique, so
      // two cases can't share a date.
      return std::to_string(d.Year) + "_" + std::to_string(d.Month) + "_" + std::to_string(d.Day);
    });

TEST(MonthLengthTest, EveryMonthOfACommonYear) {
  const int expected[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(TForm1Peek::MonthLength(month, 2001), expected[month - 1]) << month;
  }
}

TEST(MonthLengthTest, FebruaryFollowsTheGregorianLeapRule) {
  const struct {
    int year;
    // Centuries are common years unless 400 divides them: 2000 and 2400 have 29 days, 1900 and
    // 2100 have 28.
    int days;
  } cases[] = {{2000, 29}, {2100, 28}, {2004, 29}, {2001, 28}, {1900, 28}, {2400, 29}};
  for (const auto& c : cases) EXPECT_EQ(TForm1Peek::MonthLength(2, c.year), c.days) << c.year;
}

}  // namespace
}  // namespace zelvo
