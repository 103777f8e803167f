// The rules that turn imported calls into day minutes, without any call log: rounding,
// the day a call counts on, and no call counted twice.
#include "core/imports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/day_total.h"
#include "platform/mem_env.h"
#include "platform/profile_ini_file.h"

namespace zelvo {
namespace {

constexpr char kPath[] = "/d/Zelvo.ini";
constexpr TDate kToday{2026, 12, 18};
const SectionFormatRules kJapanese{"", {"yyyy/MM/dd", "/"}, {}};

// Seconds since 1970 of a UTC moment; the tests' local time is UTC too.
int64_t At(const TDate& day, int hours, int minutes, int seconds) {
  return DayNumber(day) * 86400 + hours * 3600 + minutes * 60 + seconds;
}

TDate LocalDay(int64_t seconds) {
  return DateOfDayNumber(seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400);
}

ImportReport Import(MemEnv& env, const std::vector<Call>& calls, bool dry_run = false) {
  ProfileIniFile diary(env, kPath);
  ImportReport report;
  diary.Update([&](IniFile& file) {
    report = ImportCalls(file, calls, ChooseSectionFormat(kJapanese, file.SectionNames(), kToday),
                         kToday, LocalDay, dry_run);
    if (!dry_run) FinishSave(file, {"yyyy/MM/dd", "/"}, kToday);
  });
  return report;
}

TEST(ImportsTest, ACallCountsItsLengthRoundedUpToWholeMinutes) {
  const struct {
    int64_t seconds;
    int64_t minutes;
  } cases[] = {{181, 4}, {180, 3}, {60, 1}, {59, 1}, {1, 1}, {0, 0}, {-5, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(MinutesOf({"linphone", 0, c.seconds}), c.minutes) << c.seconds;
}

TEST(ImportsTest, CallsGoIntoTheDayTheyStartedOnceEach) {
  MemEnv env;
  env.PutFile(kPath, "[2026/12/01]\r\n17=10\r\n");
  const std::vector<Call> calls = {
      {"gnome-calls", At({2026, 12, 17}, 23, 58, 30), 181},  // to 00:01:31: the 17th
      {"gnome-calls", At({2026, 12, 18}, 9, 0, 0), 60},
      {"gnome-calls", At({2026, 12, 18}, 9, 0, 30), 600},  // call waiting: overlaps
      {"gnome-calls", At({2026, 12, 18}, 10, 0, 0), 0},    // missed
      {"gnome-calls", At({2026, 12, 19}, 8, 0, 0), 120},   // a clock that was wrong
      {"gnome-calls", At({2026, 8, 2}, 8, 0, 0), 90},      // before the shown months
  };
  const ImportReport first = Import(env, calls);
  EXPECT_EQ(first.Calls, 4);
  EXPECT_EQ(first.Minutes, 4 + 1 + 10 + 2);
  EXPECT_EQ(first.NotConnected, 1);
  EXPECT_EQ(first.AfterToday.size(), 1u);
  EXPECT_EQ(first.DaysThatHeldMinutes, std::vector<TDate>{TDate(2026, 12, 17)});
  EXPECT_EQ(env.ReadFile(kPath),
            "[2026/12/01]\r\n17=14\r\n18=11\r\n"
            "[Zelvo history 2026]\r\n2026-08-02=2\r\n"
            "[Zelvo imports]\r\n"
            "gnome-calls:1797551910:181=2026-12-17\r\ngnome-calls:1797584400:60=2026-12-18\r\n"
            "gnome-calls:1797584430:600=2026-12-18\r\ngnome-calls:1785657600:90=2026-08-02\r\n");
  // Again, from this log or a copy of it anywhere: nothing more.
  const std::string once = *env.ReadFile(kPath);
  const ImportReport second = Import(env, calls);
  EXPECT_EQ(second.Calls, 0);
  EXPECT_EQ(second.AlreadyImported, 4);
  EXPECT_EQ(env.ReadFile(kPath), once);
}

TEST(ImportsTest, WithHistoryOffOlderCallsAreNamedNotCounted) {
  MemEnv env;
  env.PutFile(kPath, "[Zelvo settings]\r\nhistory=off\r\n");
  const ImportReport report = Import(env, {{"twinkle", At({2026, 8, 2}, 8, 0, 0), 90}});
  EXPECT_EQ(report.Calls, 0);
  EXPECT_EQ(report.BeforeTheWindow.size(), 1u);
  EXPECT_EQ(env.ReadFile(kPath), "[Zelvo settings]\r\nhistory=off\r\n");
}

TEST(ImportsTest, ADryRunSaysWhatWouldBeAddedAndWritesNothing) {
  MemEnv env;
  env.PutFile(kPath, "[2026/12/01]\r\n18=5\r\n");
  const ImportReport report = Import(env, {{"linphone", At(kToday, 9, 0, 0), 125}}, true);
  EXPECT_EQ(report.Calls, 1);
  EXPECT_EQ(report.Days, (std::map<TDate, int64_t>{{kToday, 3}}));
  EXPECT_EQ(report.DaysThatHeldMinutes, std::vector<TDate>{kToday});
  EXPECT_EQ(env.ReadFile(kPath), "[2026/12/01]\r\n18=5\r\n");
  EXPECT_EQ(env.writes(), 0);
}

// Days from an export, for a diary from before its history: a day it already holds
// minutes for is left alone, so a second import of the file adds nothing.
TEST(ImportsTest, DaysFromAnExportFillOnlyTheDaysTheDiaryLacks) {
  MemEnv env;
  env.PutFile(kPath, "[2026/12/01]\r\n03=45\r\n[Zelvo history 2026]\r\n2026-05-02=8\r\n");
  const std::vector<DiaryDay> days = {{{2026, 12, 3}, 30}, {{2026, 12, 4}, 12}, {{2026, 5, 2}, 9},
                                      {{2026, 5, 3}, 20},  {{2026, 12, 19}, 5}, {{2026, 12, 5}, 0}};
  const auto import = [&](bool dry_run) {
    ProfileIniFile diary(env, kPath);
    DaysReport report;
    diary.Update([&](IniFile& file) {
      report = ImportDays(file, days, ChooseSectionFormat(kJapanese, file.SectionNames(), kToday),
                          kToday, dry_run);
    });
    return report;
  };
  const DaysReport first = import(false);
  EXPECT_EQ(first.Added, (std::map<TDate, int64_t>{{{2026, 5, 3}, 20}, {{2026, 12, 4}, 12}}));
  ASSERT_EQ(first.AlreadyHeld.size(), 2u);
  EXPECT_EQ(first.AlreadyHeld[0].date, TDate(2026, 12, 3));
  EXPECT_EQ(first.AlreadyHeld[0].minutes, 45);
  EXPECT_EQ(first.AfterToday, std::vector<TDate>{TDate(2026, 12, 19)});
  EXPECT_EQ(env.ReadFile(kPath),
            "[2026/12/01]\r\n03=45\r\n04=12\r\n[Zelvo history 2026]\r\n2026-05-02=8\r\n"
            "2026-05-03=20\r\n");
  const DaysReport second = import(false);
  EXPECT_TRUE(second.Added.empty());
  EXPECT_EQ(second.AlreadyHeld.size(), 4u);
}

}  // namespace
}  // namespace zelvo
