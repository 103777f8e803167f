// zelvo-cli's readers of every month: history, show --month and export, over the
// months' sections and the history alike; and the settings that turn the history off.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <string>

#include "cli_diary.h"
#include "cli_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::kDiary;
using testing::kToday;
using testing::ReadBytes;
using testing::RunCli;
using testing::TempDir;
using testing::WriteBytes;

// kDiary with a December a year back in the history, and one of its days in a section
// of its own too (a history from another machine): the section counts.
const std::string kWithHistory = std::string(kDiary) +
                                 "[2025/12/01]\r\n25=31\r\n"
                                 "[Zelvo history 2025]\r\n2025-12-24=45\r\n2025-12-25=30\r\n";

// Writes the diary afresh before the run, so the static directory can serve all the tests here:
// whatever an earlier command saved is overwritten. Tests that need the file to live through
// several commands, like the settings one, keep a directory of their own.
testing::CliResult OnDiary(const std::vector<std::string>& arguments,
                           const std::string& diary = kWithHistory) {
  static TempDir dir;
  WriteBytes(dir / "Zelvo.ini", diary);
  return RunCli(arguments, kToday, dir / "Zelvo.ini");
}

TEST(HistoryCommandTest, ListsEveryMonthWithItsTotalDaysAndBusiestDay) {
  const testing::CliResult text = OnDiary({"history"});
  EXPECT_EQ(text.status, 0) << text.err;
  // December 2025 adds up from both sources: 45 for the 24th from the history and 31 for the 25th
  // from the section, 76 in all. The history's 30 for the 25th is not added, which would give 106.
  EXPECT_EQ(text.out,
            "Month      Minutes  Days with calls  Busiest day\n"
            "2025-12         76                2  2025-12-24 (45)\n"
            "2026-09          9                1  2026-09-05 (9)\n"
            "2026-10        100                1  2026-10-10 (100)\n"
            "2026-11          7                1  2026-11-30 (7)\n"
            "2026-12         21                2  2026-12-18 (20)\n");
  const testing::CliResult json = OnDiary({"history", "--json"});
  const QJsonArray months =
      QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object()["months"].toArray();
  // Stops the test here on a wrong count, since months[0] below needs an element to read.
  ASSERT_EQ(months.size(), 5);
  EXPECT_EQ(months[0].toObject(),
            (QJsonObject{{"month", "2025-12"},
                         {"total", 76},
                         {"days_with_calls", 2},
                         {"busiest", QJsonObject{{"date", "2025-12-24"}, {"minutes", 45}}}}));
  // A month of no calls has no busiest day.
  const testing::CliResult quiet = OnDiary({"history", "--json"}, "[2026/12/01]\r\n18=0\r\n");
  // The 18th is stored with 0 minutes, so the month is still listed, but no day in it can be the
  // busiest.
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(quiet.out))
                .object()["months"]
                .toArray()[0]
                .toObject()["busiest"],
            QJsonValue());
}

TEST(HistoryCommandTest, ShowsAnyMonthTheDiaryKnows) {
  const testing::CliResult december = OnDiary({"show", "--month", "2025-12"});
  EXPECT_EQ(december.status, 0) << december.err;
  EXPECT_EQ(december.out.substr(0, december.out.find('\n')), "12月 (2025-12): 76 minutes");
  // The 24th and the 25th stand side by side in the calendar, the first from the history and the
  // second from the section, so this fails if show reads just one of them or prefers the history's
  // 30.
  EXPECT_NE(december.out.find(" 45 31 "), std::string::npos) << december.out;
  const testing::CliResult json = OnDiary({"show", "--month", "2026-11", "--json"});
  const QJsonObject month =
      QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object()["month"].toObject();
  EXPECT_EQ(month["total"], 7);
  // November has one day with calls, yet the array has an entry for all 30 days.
  EXPECT_EQ(month["days"].toArray().size(), 30);
  // Today is in December 2026, so 2027-01 is well formed and refused only for lying ahead. All
  // three are usage errors, with status 2 and a reason that tells them apart.
  for (const auto& [argument, reason] :
       std::vector<std::pair<std::string, std::string>>{{"2026-13", "a year has 12 months"},
                                                        {"2027-01", "after this month"},
                                                        {"december", "write it YYYY-MM"}}) {
    const testing::CliResult refused = OnDiary({"show", "--month", argument});
    EXPECT_EQ(refused.status, 2) << argument;
    EXPECT_NE(refused.err.find(reason), std::string::npos) << refused.err;
  }
}

TEST(HistoryCommandTest, ExportListsTheHistorysDaysWithTheMonthsOnceEach) {
  const testing::CliResult result = OnDiary({"export"});
  EXPECT_EQ(result.status, 0) << result.err;
  // 2025-12-25 is in the section and in the history but gets one line, with the section's 31.
  EXPECT_EQ(result.out,
            "date,minutes\n2025-12-24,45\n2025-12-25,31\n2026-09-05,9\n2026-10-10,100\n"
            "2026-11-30,7\n2026-12-01,1\n2026-12-18,20\n");
}

TEST(HistoryCommandTest, SettingsTurnTheHistoryOffAndOn) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, kDiary);
  // Nothing has set the history yet, so on is the default.
  EXPECT_EQ(RunCli({"settings"}, kToday, path).out, "history=on\n");
  ASSERT_EQ(RunCli({"settings", "history", "off"}, kToday, path).status, 0);
  EXPECT_EQ(RunCli({"settings"}, kToday, path).out, "history=off\n");
  ASSERT_EQ(RunCli({"add", "-q", "5"}, kToday, path).status, 0);
  // With the history off, the save drops the diary's first 20 bytes, its oldest month, and no
  // history section takes that month in. The 18th goes from 20 to 25 and the settings stay at the
  // end.
  EXPECT_EQ(ReadBytes(path), testing::Replaced(std::string(kDiary).substr(20), "18=20", "18=25") +
                                 "[Zelvo settings]\r\nhistory=off\r\n");
  // A missing value, a value that is neither on nor off, and an unknown setting.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"settings", "history"},
                                              {"settings", "history", "maybe"},
                                              {"settings", "colour", "on"}}) {
    EXPECT_EQ(RunCli(bad, kToday, path).status, 2) << bad.back();
  }
}

}  // namespace
}  // namespace zelvo
