// A calling plan's billing cycle and figures, on fixed dates, and the warnings a save
// gives once a cycle.
#include "core/plan.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/calendar.h"
#include "core/day_total.h"
#include "core/history.h"
#include "platform/mem_env.h"
#include "platform/profile_file.h"
#include "platform/profile_ini_file.h"
#include "support/diary_run.h"

namespace zelvo {
namespace {

// A start day that the month lacks moves to that month's last day, for that month only. With 31,
// the cycle that starts on 28 February 2026 ends on 30 March, because the next one starts on the
// 31st again.
TEST(PlanTest, ACycleRunsFromItsStartDayToTheDayBeforeTheNext) {
  const struct {
    const char* name;
    int start;
    TDate today;
    TDate first;
    TDate last;
  } cases[] = {
      {"mid-month", 15, {2026, 12, 18}, {2026, 12, 15}, {2027, 1, 14}},
      {"the day before it starts", 15, {2026, 12, 14}, {2026, 11, 15}, {2026, 12, 14}},
      {"across the new year", 15, {2027, 1, 5}, {2026, 12, 15}, {2027, 1, 14}},
      {"on the 1st", 1, {2026, 12, 1}, {2026, 12, 1}, {2026, 12, 31}},
      {"31 in February: its last day", 31, {2026, 2, 28}, {2026, 2, 28}, {2026, 3, 30}},
      {"31, the day before February's last", 31, {2026, 2, 27}, {2026, 1, 31}, {2026, 2, 27}},
      {"31 after a 30-day month", 31, {2026, 5, 1}, {2026, 4, 30}, {2026, 5, 30}},
      {"29 in a common February", 29, {2026, 2, 28}, {2026, 2, 28}, {2026, 3, 28}},
      {"29 in a leap February", 29, {2028, 2, 29}, {2028, 2, 29}, {2028, 3, 28}},
      {"29, a leap February's 28th", 29, {2028, 2, 28}, {2028, 1, 29}, {2028, 2, 28}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BillingCycle cycle = CycleOf(c.start, c.today);
    EXPECT_EQ(cycle.First, c.first);
    EXPECT_EQ(cycle.Last, c.last);
    // Both ends count: 15 December to 14 January is 30 days apart and 31 days long.
    EXPECT_EQ(cycle.Days, DaysBetween(c.first, c.last) + 1);
  }
}

// Pace is what the whole cycle would use at the rate so far: 11 minutes on each of 10 days is 110,
// and 110 * 30 / 10 = 330. Being ahead takes a pace above the allowance, so 300 against 300 is not
// ahead and 300 against 299 is. In the same way, using exactly the allowance leaves 0 and is not
// over.
TEST(PlanTest, FiguresSayWhatIsLeftAndWhetherTheMinutesRunAheadOfTheCycle) {
  // A 30-day cycle from 1 November; today is the 10th, a third of it gone.
  const TDate today{2026, 11, 10};
  const struct {
    const char* name;
    int32_t allowance;
    int64_t each_day;  // the minutes of each of the 10 days
    int64_t left;
    int64_t pace;
    bool ahead;
    bool over;
  } cases[] = {
      {"exactly on pace", 300, 10, 200, 300, false, false},
      {"a minute a cycle ahead", 299, 10, 199, 300, true, false},
      {"behind", 600, 10, 500, 300, false, false},
      {"ahead, but not yet a tenth used", 1200, 11, 1090, 330, false, false},
      {"over", 90, 10, -10, 300, true, true},
      {"all of it, not over", 100, 10, 0, 300, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The figures ask for minutes through a callback, one date at a time, so no diary is needed
    // here. The 1 in the plan is the cycle's start day.
    const CycleFigures figures =
        FiguresOf({c.allowance, 1}, today, [&](const TDate&) { return c.each_day; });
    // Today counts as gone, so the 10th gives 10 and not 9.
    EXPECT_EQ(figures.DaysGone, 10);
    EXPECT_EQ(figures.Used, c.each_day * 10);
    EXPECT_EQ(figures.Left, c.left);
    EXPECT_EQ(figures.Pace, c.pace);
    EXPECT_EQ(figures.AheadOfPace, c.ahead);
    EXPECT_EQ(figures.Over, c.over);
  }
}

// Each threshold is warned of once a cycle, the highest of those crossed at once.
TEST(PlanTest, ASaveWarnsOfEachThresholdOnceACycle) {
  // The env outlives the loop while each save opens the diary anew, so what has been warned of can
  // only be remembered in the file.
  MemEnv env;
  const std::string path = "/d/Zelvo.ini";
  env.PutFile(path, "[Zelvo plan]\r\nallowance=100\r\ncycle-start=1\r\n");
  const SectionFormatRules rules{"", {"yyyy/MM/dd", "/"}, {}};
  const struct {
    TDate day;
    int minutes;
    PlanWarning warning;
  } saves[] = {
      {{2026, 11, 20}, 50, PlanWarning::kNone},  // half used, two thirds gone
      {{2026, 11, 20}, 10, PlanWarning::kNone},
      {{2026, 11, 21}, 25, PlanWarning::kPast80},   // 85: past 80 % and ahead at once
      {{2026, 11, 22}, 5, PlanWarning::kNone},      // 90: nothing new
      {{2026, 11, 23}, 15, PlanWarning::kPast100},  // 105
      {{2026, 11, 24}, 1, PlanWarning::kNone},
      {{2026, 12, 1}, 90, PlanWarning::kPast80},  // a new cycle: warned anew
  };
  // On the 20th the total reaches 60, a pace of 60 * 30 / 20 = 90, which is under 100. On the
  // 21st, 85 gives a pace of about 121 and is past 80 % too; only the higher warning is returned.
  for (const auto& save : saves) {
    SCOPED_TRACE(HistoryKeyOf(save.day));
    ProfileIniFile diary(env, path);
    // The callback gets the minutes stored for the day and returns the new total, so the two saves
    // on the 20th add up.
    const DaySave saved = SaveDayTotal(diary, rules, save.day, save.day,
                                       [&](int32_t stored) { return stored + save.minutes; });
    ASSERT_TRUE(saved.Cycle);
    EXPECT_EQ(saved.Warning, save.warning);
  }
  // The pace is marked as warned of although only kPast80 was returned, which keeps it from
  // following as a late, lesser warning. November's 100 is gone from the list, since the new cycle
  // started it afresh.
  EXPECT_EQ(profile::ReadString(*env.ReadFile(path), "Zelvo plan", "warned"), "pace,80");
  EXPECT_EQ(profile::ReadString(*env.ReadFile(path), "Zelvo plan", "warned-cycle"), "2026-12-01");
}

// The window warns before it goes, in its own words, once a cycle.
TEST(PlanTest, TheWindowsOkWarnsBeforeTheWindowGoes) {
  MemEnv env;
  const std::string path = "/d/Zelvo.ini";
  env.PutFile(path, "[Zelvo plan]\r\nallowance=100\r\ncycle-start=1\r\n[2026/12/01]\r\n01=70\r\n");
  // Both runs share one env, so the second finds what the first one saved and has to stay silent.
  for (const char* expected :
       {"今回の請求期間の通話時間が上限 100 分の 80% を超えました（残り 15 分）。", ""}) {
    testing::DiaryRun run({2026, 12, 2}, path, env, {"yyyy/MM/dd", "/"});
    run.form.Logic.FormCreate();
    run.form.SpinEdit1.SetText("15");  // 85 of 100 on the 2nd: past 80 % and ahead of pace
    run.form.Logic.Button1Click();
    // The empty string stands for no warning: its first character is NUL, which makes *expected
    // false.
    ASSERT_EQ(run.warnings.size(), *expected ? 1u : 0u);
    if (*expected) {
      EXPECT_EQ(run.warnings[0].text, expected);
      EXPECT_FALSE(run.warnings[0].after_close);
    }
  }
}

// Follows one plan from writing to clearing. The other section must keep its bytes throughout, and
// clearing takes the header away with the keys, so the file ends as it began.
TEST(PlanTest, APlanIsWrittenReadAndClearedInTheDiarysOwnSection) {
  MemEnv env;
  const std::string path = "/d/Zelvo.ini";
  env.PutFile(path, "[2026/12/01]\r\n18=20\r\n");
  ProfileIniFile diary(env, path);
  diary.Update([](IniFile& file) { WritePlan(file, {600, 31}); });
  EXPECT_EQ(env.ReadFile(path),
            "[2026/12/01]\r\n18=20\r\n[Zelvo plan]\r\nallowance=600\r\ncycle-start=31\r\n");
  // A fresh object, so that the plan comes from the file and not from anything the writing object
  // might still hold.
  ProfileIniFile reread(env, path);
  const std::optional<Plan> plan = ReadPlan(reread);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->Allowance, 600);
  EXPECT_EQ(plan->CycleStart, 31);
  // An allowance must be above zero and a start day from 1 to 31; these four lie just outside or
  // below that.
  for (const Plan bad : {Plan{0, 1}, Plan{-5, 1}, Plan{600, 0}, Plan{600, 32}}) {
    EXPECT_THROW(diary.Update([&](IniFile& file) { WritePlan(file, bad); }), DiaryWriteError);
  }
  diary.Update([](IniFile& file) { ClearPlan(file); });
  EXPECT_EQ(env.ReadFile(path), "[2026/12/01]\r\n18=20\r\n");
  ProfileIniFile cleared(env, path);
  EXPECT_FALSE(ReadPlan(cleared));
}

// Half a plan is not filled in with defaults: a missing key, a value that is no number or a start
// day past 31 makes ReadPlan return nothing.
TEST(PlanTest, APlanThatIsNotWholeIsNone) {
  for (const char* plan :
       {"allowance=600\r\n", "cycle-start=5\r\n", "allowance=x\r\ncycle-start=5\r\n",
        "allowance=600\r\ncycle-start=40\r\n"}) {
    MemEnv env;
    env.PutFile("/d/Zelvo.ini", std::string("[Zelvo plan]\r\n") + plan);
    ProfileIniFile diary(env, "/d/Zelvo.ini");
    EXPECT_FALSE(ReadPlan(diary)) << plan;
  }
}

TEST(CalendarTest, DayNumbersCountAcrossMonthsYearsAndCenturies) {
  EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(DayNumber({2000, 3, 1}) - DayNumber({2000, 2, 28}), 2);  // 2000 is leap
  EXPECT_EQ(DayNumber({2100, 3, 1}) - DayNumber({2100, 2, 28}), 1);  // 2100 is not
  // Dates before 1970 have negative numbers, 1969-12-31 being -1, so the way back must round down
  // and not towards zero.
  for (const TDate date : {TDate{1, 1, 1}, TDate{1969, 12, 31}, TDate{2026, 12, 18},
                           TDate{2028, 2, 29}, TDate{9999, 12, 31}}) {
    EXPECT_EQ(DateOfDayNumber(DayNumber(date)), date);
  }
  EXPECT_EQ(DaysAfter({2026, 12, 31}, 1), (TDate{2027, 1, 1}));
}

}  // namespace
}  // namespace zelvo
