#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli_diary.h"
#include "cli_run.h"
#include "platform/locale_date_format.h"
#include "support/diary_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::DiaryRun;
using testing::Fixture;
using testing::kDiary;
using testing::kSaved;
using testing::kToday;
using testing::ReadBytes;
using testing::Replaced;
using testing::RunCli;
using testing::TempDir;
using testing::WriteBytes;

TEST(AddTest, LeavesTheBytesTheWindowsOkLeaves) {
  const struct {
    const char* fixture;  // "" for no diary file
    TDate today;
    const char* typed;
    ShortDateFormat format = testing::kJapaneseDates;
  } cases[] = {
      {"feb2001_before.ini", {2001, 2, 10}, "15"},  // erases November
      {"feb2001_before.ini", {2001, 2, 10}, "-5"},
      {"feb2001_before.ini", {2001, 2, 11}, "15"},  // a new key
      {"windows_diary.ini", {2000, 6, 7}, "15"},    // a key that is there twice
      {"windows_diary.ini", {2000, 8, 1}, "15"},    // a new section, May erased
      {"unix_diary.ini", {2000, 7, 1}, "7"},        // a section spaced inside its brackets
      {"mac_diary.ini", {2000, 6, 10}, "3"},        // a value no integer, in lone-CR lines
      {"bom_diary.ini", {2000, 6, 9}, "99"},
      {"", {2026, 12, 18}, "15"},
      {"", {2026, 12, 18}, "15", ShortDateFormatOfLocale("de_DE.UTF-8")},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string window = dir / "window.ini";
    const std::string cli = dir / "cli.ini";
    if (*c.fixture) {
      WriteBytes(window, Fixture(c.fixture));
      WriteBytes(cli, Fixture(c.fixture));
    }
    DiaryRun run(c.today, window, PosixEnv(), c.format);
    run.form.Logic.FormCreate();
    run.form.SpinEdit1.SetText(c.typed);  // over the "0" it starts with
    run.form.Logic.Button1Click();
    run.form.Logic.FormDestroy();

    const testing::CliResult result = RunCli({"add", "-q", c.typed}, c.today, cli, c.format);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(cli), ReadBytes(window)) << c.fixture << " " << c.typed;
    EXPECT_EQ(result.out, "");
  }
}

// A hook or a cron job runs under another locale than the window: its minutes go into
// the months the diary names, not into a new section of its own locale's pattern.
TEST(AddTest, UnderAnotherLocaleSavesIntoTheMonthsTheDiaryNames) {
  for (const char* locale : {"C", "en_US.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    TempDir dir;
    WriteBytes(dir / "Zelvo.ini", kDiary);  // written under ja_JP
    const testing::CliResult result =
        RunCli({"add", "5"}, kToday, dir / "Zelvo.ini", ShortDateFormatOfLocale(locale));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), Replaced(kSaved, "18=20", "18=25"));
  }
}

TEST(AddTest, AddsToTheDayAsStored) {
  testing::ExpectSaves({
      {{"add", "15"}, Replaced(kSaved, "18=20", "18=35")},
      {{"add", "-5"}, Replaced(kSaved, "18=20", "18=15")},
      {{"add", "-25"}, Replaced(kSaved, "18=20", "18=-5")},
      {{"add", "+5"}, Replaced(kSaved, "18=20", "18=25")},
      {{"add", "--", "-5"}, Replaced(kSaved, "18=20", "18=15")},
      {{"add", "0"}, kSaved},
      {{"add", "15", "--day", "2026-12-18"}, Replaced(kSaved, "18=20", "18=35")},
      // A complete month's day is kept in the history as it is saved.
      {{"add", "--day", "2026-11-30", "15"},
       Replaced(Replaced(kSaved, "30=7", "30=22"), "2026-11-30=7", "2026-11-30=22")},
      {{"add", "-2", "--day=2026-12-01"}, Replaced(kSaved, "01=1", "01=-1")},
      // A day without a key gets one after the section's last; the oldest shown month.
      {{"add", "3", "--day", "2026-10-01"},
       Replaced(Replaced(kSaved, "10=100\r\n", "10=100\r\n01=3\r\n"), "2026-10-10",
                "2026-10-01=3\r\n2026-10-10")},
      // Before the shown months, a day of the history: the month three back, still in
      // its section until the save copies it, and an older one.
      {{"add", "5", "--day", "2026-09-05"}, Replaced(kSaved, "2026-09-05=9", "2026-09-05=14")},
      {{"add", "5", "--day", "2025-12-18"},
       Replaced(kSaved, "[Zelvo history 2026]",
                "[Zelvo history 2025]\r\n2025-12-18=5\r\n[Zelvo history 2026]")},
      // A sum beyond what a day can hold is saved as the nearest it can.
      {{"add", "2147483647"}, Replaced(kSaved, "18=20", "18=2147483647")},
      {{"add", "-2147483648"}, Replaced(kSaved, "18=20", "18=-2147483628")},
  });
}

// What the day holds now, on stdout, for a user who cannot see the file; -q and --quiet
// silence it, and a sum the diary cannot hold is said on stderr.
TEST(AddTest, SaysWhatTheDayNowHolds) {
  const struct {
    const char* stored;  // today's value in the diary, "" for none
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
  } cases[] = {
      {"30", {"add", "15"}, "2026-12-18: 45 minutes (+15)\n", ""},
      {"30", {"add", "-5"}, "2026-12-18: 25 minutes (-5)\n", ""},
      {"30", {"add", "0"}, "2026-12-18: 30 minutes (+0)\n", ""},
      {"", {"add", "7"}, "2026-12-18: 7 minutes (+7)\n", ""},
      {"30", {"add", "3", "--day", "2026-12-01"}, "2026-12-01: 3 minutes (+3)\n", ""},
      {"30", {"set", "2026-12-18", "45"}, "2026-12-18: 45 minutes (+15)\n", ""},
      {"30", {"set", "2026-12-18", "10"}, "2026-12-18: 10 minutes (-20)\n", ""},
      {"30", {"add", "15", "-q"}, "", ""},
      {"30", {"add", "--quiet", "15"}, "", ""},
      {"30", {"set", "-q", "2026-12-18", "45"}, "", ""},
      {"2147483000",
       {"add", "1000"},
       "2026-12-18: 2147483647 minutes (+647)\n",
       "zelvo-cli: 2147484000 minutes is more than a day of the diary holds; 2026-12-18 holds "
       "2147483647\n"},
      {"-2147483648",
       {"add", "-1", "-q"},
       "",
       "zelvo-cli: -2147483649 minutes is more than a day of the diary holds; 2026-12-18 holds "
       "-2147483648\n"},
      // Within 32 bits the sum is exact, even from one end of the range to the other.
      {"-2147483648", {"add", "2147483647"}, "2026-12-18: -1 minutes (+2147483647)\n", ""},
  };
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.arguments);
    TempDir dir;
    if (*c.stored)
      WriteBytes(dir / "Zelvo.ini", std::string("[2026/12/01]\r\n18=") + c.stored + "\r\n");
    const testing::CliResult result = RunCli(c.arguments, kToday, dir / "Zelvo.ini");
    EXPECT_EQ(result.status, 0) << shown << result.err;
    EXPECT_EQ(result.out, c.out) << shown;
    EXPECT_EQ(result.err, c.err) << shown;
  }
}

TEST(AddTest, DiaryOptionNamesAnotherFileBeforeOrAfterTheCommand) {
  for (const bool before : {true, false}) {
    TempDir dir;
    WriteBytes(dir / "Zelvo.ini", kDiary);
    const std::string other = dir / "other.ini";
    const std::vector<std::string> arguments =
        before ? std::vector<std::string>{"--diary", other, "add", "-q", "15"}
               : std::vector<std::string>{"add", "15", "-q", "--diary=" + other};
    EXPECT_EQ(RunCli(arguments, kToday, dir / "Zelvo.ini").status, 0);
    EXPECT_EQ(ReadBytes(other), "[2026/12/01]\r\n18=15\r\n");
    EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), kDiary);
  }
}

}  // namespace
}  // namespace zelvo
