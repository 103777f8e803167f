/*
 * Runs show on a February 2001 diary and checks its JSON, its calendar text, its figures and its
 * errors. The figures are worked out by hand, and one test also puts the same choices to the
 * window's own form, so that the two must agree. Today is fixed at 10 February in each run, which
 * keeps the results off the real clock. The diaries lie in temporary directories, where the tests
 * can also check that reading changes and creates nothing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <filesystem>
#include <map>
#include <string>

#include "cli/diary_reason.h"
#include "cli/iso_date.h"
#include "cli_run.h"
#include "support/diary_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::RunCli;
using testing::TempDir;
using testing::WriteBytes;

// feb2001_before.ini on 10 February 2001: today holds 20, and the range, 11 January to
// 10 February, holds -4 + 30 + 20.
constexpr TDate kFebruary10{2001, 2, 10};

// Builds the JSON expected for one month, with an entry for each day from 1 to days even when
// nothing is stored for it. With days 10 and {9: 30, 10: 20} stored, days 1 to 8 get 0 and the
// total is 50. A stored day past the last one would be missing from both the list and the total.
QJsonObject Month(const char* label, int year, int month, int days,
                  const std::map<int, int>& stored) {
  QJsonArray minutes;
  int total = 0;
  for (int d = 1; d <= days; ++d) {
    const auto it = stored.find(d);
    minutes.append(QJsonObject{{"day", d}, {"minutes", it == stored.end() ? 0 : it->second}});
    total += it == stored.end() ? 0 : it->second;
  }
  return {{"label", label}, {"year", year}, {"month", month}, {"days", minutes}, {"total", total}};
}

TEST(ShowTest, JsonHoldsWhatTheWindowShows) {
  TempDir dir;
  WriteBytes(dir / "Zelvo.ini", Fixture("feb2001_before.ini"));
  const testing::CliResult result = RunCli({"show", "--json"}, kFebruary10, dir / "Zelvo.ini");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // February stops at today, the 10th, while the earlier months run to their end. 11 January to 10
  // February is 21 + 10 = 31 days, so the forecast over 31 days equals the range's total.
  const QJsonObject expected{
      {"months", QJsonArray{Month("2月", 2001, 2, 10, {{9, 30}, {10, 20}}),
                            Month("1月", 2001, 1, 31, {{31, -4}}),
                            Month("12月", 2000, 12, 31, {{1, 1}, {31, 31}})}},
      {"range", QJsonObject{{"first", "2001-01-11"}, {"last", "2001-02-10"}, {"total", 46}}},
      {"forecast", QJsonObject{{"days", 31}, {"minutes", 46}}},
      {"plan", QJsonValue()},  // none in this diary
  };
  // Comparing parsed objects leaves key order and spacing free; output that is not JSON parses to
  // an empty object and fails.
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object(), expected)
      << result.out;
}

// Each month a block of weeks, as cal lays them out in the locale (Sunday first under
// ja_JP, Monday first under de_DE), each day's minutes under its number, with the
// month's total; then the range and the forecast. 1 February 2001 was a Thursday.
TEST(ShowTest, TextIsACalendarOfEachMonthThenTheLabels) {
  TempDir dir;
  WriteBytes(dir / "Zelvo.ini", Fixture("feb2001_before.ini"));
  // Columns are three characters wide, so the blanks before day 1 fix its weekday: 1 February
  // stands in the fifth column when weeks begin on Sunday, in the fourth when they begin on
  // Monday. The German case expects English words, but the month labels stay as they are.
  const struct {
    testing::CliLocale locale;
    std::string out;
  } cases[] = {
      {testing::kJapanese,
       "2月 (2001-02): 50 分\n"
       " 日 月 火 水 木 金 土\n"
       "              1  2  3\n"
       "              0  0  0\n"
       "  4  5  6  7  8  9 10\n"
       "  0  0  0  0  0 30 20\n"
       "\n"
       "1月 (2001-01): -4 分\n"
       " 日 月 火 水 木 金 土\n"
       "     1  2  3  4  5  6\n"
       "     0  0  0  0  0  0\n"
       "  7  8  9 10 11 12 13\n"
       "  0  0  0  0  0  0  0\n"
       " 14 15 16 17 18 19 20\n"
       "  0  0  0  0  0  0  0\n"
       " 21 22 23 24 25 26 27\n"
       "  0  0  0  0  0  0  0\n"
       " 28 29 30 31\n"
       "  0  0  0 -4\n"
       "\n"
       "12月 (2000-12): 32 分\n"
       " 日 月 火 水 木 金 土\n"
       "                 1  2\n"
       "                 1  0\n"
       "  3  4  5  6  7  8  9\n"
       "  0  0  0  0  0  0  0\n"
       " 10 11 12 13 14 15 16\n"
       "  0  0  0  0  0  0  0\n"
       " 17 18 19 20 21 22 23\n"
       "  0  0  0  0  0  0  0\n"
       " 24 25 26 27 28 29 30\n"
       "  0  0  0  0  0  0  0\n"
       " 31\n"
       " 31\n"
       "\n"
       "範囲 2001-01-11 〜 2001-02-10: 46 分\n"
       "31 日後の予想: 46 分\n"},
      {testing::kGerman,
       "2月 (2001-02): 50 minutes\n"
       " Mo Tu We Th Fr Sa Su\n"
       "           1  2  3  4\n"
       "           0  0  0  0\n"
       "  5  6  7  8  9 10\n"
       "  0  0  0  0 30 20\n"
       "\n"
       "1月 (2001-01): -4 minutes\n"
       " Mo Tu We Th Fr Sa Su\n"
       "  1  2  3  4  5  6  7\n"
       "  0  0  0  0  0  0  0\n"
       "  8  9 10 11 12 13 14\n"
       "  0  0  0  0  0  0  0\n"
       " 15 16 17 18 19 20 21\n"
       "  0  0  0  0  0  0  0\n"
       " 22 23 24 25 26 27 28\n"
       "  0  0  0  0  0  0  0\n"
       " 29 30 31\n"
       "  0  0 -4\n"
       "\n"
       "12月 (2000-12): 32 minutes\n"
       " Mo Tu We Th Fr Sa Su\n"
       "              1  2  3\n"
       "              1  0  0\n"
       "  4  5  6  7  8  9 10\n"
       "  0  0  0  0  0  0  0\n"
       " 11 12 13 14 15 16 17\n"
       "  0  0  0  0  0  0  0\n"
       " 18 19 20 21 22 23 24\n"
       "  0  0  0  0  0  0  0\n"
       " 25 26 27 28 29 30 31\n"
       "  0  0  0  0  0  0 31\n"
       "\n"
       "Range 2001-01-11 to 2001-02-10: 46 minutes\n"
       "Forecast over 31 days: 46 minutes\n"},
  };
  for (const auto& c : cases) {
    const testing::CliResult result =
        testing::RunCliUnder(c.locale, {"show"}, kFebruary10, dir / "Zelvo.ini");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out) << c.locale.messages << "\n" << result.out;
  }
}

// --range and --days make the choices the window offers, and the figures are the
// window's own after the same clicks and the same number of days.
TEST(ShowTest, RangeAndDaysGiveTheWindowsFigures) {
  TempDir dir;
  const std::string diary = dir / "Zelvo.ini";
  WriteBytes(diary, Fixture("feb2001_before.ini"));
  // The forecast is the total times the number of days, divided by the length of the range, with
  // the fraction dropped: 46 * 10 / 31 = 14.8 gives 14, and 78 * 99 / 72 = 107.25 gives 107. Both
  // ends of the range count, so a single day divides by 1 and -4 over 2 days gives -8. "yesterday"
  // and "today" follow the fixed date: 50 in 2 days gives 775 over 31.
  const struct {
    std::vector<std::string> arguments;
    TDate first;
    TDate last;
    int days;
    qint64 total;  // as worked out by hand
    qint64 forecast;
  } cases[] = {
      {{}, {2001, 1, 11}, {2001, 2, 10}, 31, 46, 46},
      {{"--days", "10"}, {2001, 1, 11}, {2001, 2, 10}, 10, 46, 14},
      {{"--days", "1"}, {2001, 1, 11}, {2001, 2, 10}, 1, 46, 1},
      {{"--range", "2000-12-01", "2001-02-10", "--days", "99"},
       {2000, 12, 1},
       {2001, 2, 10},
       99,
       78,
       107},
      {{"--range", "2000-12-31", "2001-01-31"}, {2000, 12, 31}, {2001, 1, 31}, 31, 27, 26},
      {{"--range", "2001-01-31", "2001-01-31", "--days", "2"},
       {2001, 1, 31},
       {2001, 1, 31},
       2,
       -4,
       -8},
      {{"--range", "2000-12-1", "2000-12-31"}, {2000, 12, 1}, {2000, 12, 31}, 31, 32, 32},
      {{"--range", "yesterday", "today"}, {2001, 2, 9}, {2001, 2, 10}, 31, 50, 775},
  };
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.arguments);
    std::vector<std::string> arguments{"show", "--json"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const testing::CliResult result = RunCli(arguments, kFebruary10, diary);
    ASSERT_EQ(result.status, 0) << shown << result.err;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
    const QJsonObject range = json["range"].toObject();
    const QJsonObject forecast = json["forecast"].toObject();

    // The window: a click on the last day's "時間" row, then on the first day's "選択"
    // row, and the number of days typed into its field.
    testing::DiaryRun window(kFebruary10, diary);
    window.form.Logic.FormCreate();
    MemStringGrid* grids[] = {&window.form.gd1, &window.form.gd2, &window.form.gd3};
    const auto grid = [&](const TDate& day) {
      // The grids go from the newest month to the oldest: February, January, December. Any other
      // month would also land on gd3, so a case outside these three needs a change here.
      return grids[day.Month == 2 ? 0 : day.Month == 1 ? 1 : 2];
    };
    // The column is the day of the month, and the row picks the end of the range that the click
    // sets: row 1 the last day, row 2 the first.
    grid(c.last)->Select(c.last.Day, 1);
    grid(c.first)->Select(c.first.Day, 2);
    window.form.SpinEdit2.SetText(std::to_string(c.days));

    EXPECT_EQ(range["first"].toString().toStdString(), cli::IsoText(c.first)) << shown;
    EXPECT_EQ(range["last"].toString().toStdString(), cli::IsoText(c.last)) << shown;
    EXPECT_EQ(range["total"].toInteger(), c.total) << shown;
    // std::stoll takes the number at the start of the caption, ignores what follows and throws if
    // there is none. Checking the hand figure as well catches a mistake that the window and the
    // command line share.
    EXPECT_EQ(range["total"].toInteger(), std::stoll(window.form.Label2.Caption())) << shown;
    EXPECT_EQ(forecast["days"].toInt(), c.days) << shown;
    EXPECT_EQ(forecast["minutes"].toInteger(), c.forecast) << shown;
    EXPECT_EQ(forecast["minutes"].toInteger(), std::stoll(window.form.Label3.Caption())) << shown;
  }
}

// show, export and the other readers on a --diary that names no file: an empty diary,
// as a new one is, and a line saying the file is not there, so a typo is seen.
TEST(ShowTest, AMissingDiaryNamedByTheUserIsSaidAndReadsEmpty) {
  TempDir dir;
  // The message gives the full path, so a relative name is expected as an absolute one. --diary is
  // tried both before and after the command.
  const struct {
    std::vector<std::string> arguments;
    std::string err;  // "" for none
  } cases[] = {
      {{"--diary", dir / "typo.ini", "show"},
       "zelvo-cli: there is no diary " + (dir / "typo.ini") + "; it reads as empty\n"},
      {{"show", "--json", "--diary", dir / "typo.ini"},
       "zelvo-cli: there is no diary " + (dir / "typo.ini") + "; it reads as empty\n"},
      {{"--diary", dir / "typo.ini", "export"},
       "zelvo-cli: there is no diary " + (dir / "typo.ini") + "; it reads as empty\n"},
      {{"export", "--format", "json", "--diary", dir / "no/typo.ini"},
       "zelvo-cli: there is no diary " + (dir / "no/typo.ini") +
           ", nor its folder; it reads as empty\n"},
      {{"--diary", "typo.ini", "show"},
       "zelvo-cli: there is no diary " + std::filesystem::absolute("typo.ini").string() +
           "; it reads as empty\n"},
      // The diary beside the program is no typo: a new install has none yet.
      {{"show"}, ""},
      {{"export"}, ""},
  };
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.arguments);
    const testing::CliResult result = RunCli(c.arguments, kFebruary10, dir / "Zelvo.ini");
    // A missing diary is no failure: the status is 0, and the notice goes to stderr, apart from
    // the output on stdout.
    EXPECT_EQ(result.status, 0) << shown;
    EXPECT_EQ(result.err, c.err) << shown;
    EXPECT_NE(result.out, "") << shown;
  }
  EXPECT_EQ(testing::ListDirectory(dir.path()), "");
}

// A diary that exists must keep its bytes, and one that does not must not be created. The plain
// and the --json run share a directory, so the checks after the inner loop cover both.
TEST(ShowTest, NeverWrites) {
  for (const bool exists : {true, false}) {
    TempDir dir;
    if (exists) WriteBytes(dir / "Zelvo.ini", Fixture("feb2001_before.ini"));
    for (const char* json : {"", "--json"}) {
      std::vector<std::string> arguments{"show"};
      if (*json) arguments.push_back(json);
      EXPECT_EQ(RunCli(arguments, kFebruary10, dir / "Zelvo.ini").status, 0);
    }
    EXPECT_EQ(testing::ListDirectory(dir.path()), exists ? "Zelvo.ini" : "");
    if (exists) {
      EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), Fixture("feb2001_before.ini"));
    }
  }
}

TEST(ShowTest, AnUnreadableDiarySaysWhyAndShowsNoMonths) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  // Reading a folder as a file fails even for root, who could still open a file with its
  // permissions taken away.
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);  // a folder where the diary should be
  for (const char* json : {"", "--json"}) {
    std::vector<std::string> arguments{"show"};
    if (*json) arguments.push_back(json);
    const testing::CliResult result = RunCli(arguments, kFebruary10, path);
    EXPECT_EQ(result.status, 1);
    // The reason is worded by the same function the test calls, so this fixes which error is
    // reported and the prefix, not the wording.
    EXPECT_EQ(result.err, "zelvo-cli: " +
                              cli::DiaryErrorText(DiaryReadError(
                                  path, std::make_error_code(std::errc::is_a_directory))) +
                              "\n");
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
}  // namespace zelvo
