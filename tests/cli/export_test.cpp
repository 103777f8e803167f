#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "cli/diary_reason.h"
#include "cli_run.h"
#include "core/diary_names.h"
#include "platform/locale_date_format.h"
#include "platform/profile_file.h"
#include "support/diary_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::Fixture;
using testing::RunCli;
using testing::TempDir;
using testing::WriteBytes;

constexpr TDate kToday{2026, 12, 18};

std::string Skipped(const std::string& section, const std::string& pattern) {
  return "zelvo-cli: skipped [" + section + "]: no month's section in the short date format " +
         pattern + " or its variants\n";
}

TEST(ExportTest, EveryStoredDayInDateOrder) {
  const std::string windows_days =
      "date,minutes\n"
      "2000-05-01,10\n"
      "2000-06-07,45\n"  // the first of two keys
      "2000-06-08,12\n"
      "2000-06-09,30\n"  // quoted
      "2000-07-01,1\n";  // "[ 2000/07/01 ]"; the second [2000/06/01] is not read
  const std::string windows_skipped =
      Skipped("\x93\xfa\x96{", "yyyy/MM/dd") + Skipped("Mixed", "yyyy/MM/dd");
  const struct {
    const char* fixture;
    std::string out;
    std::string err;
  } cases[] = {
      {"windows_diary.ini", windows_days, windows_skipped},
      {"unix_diary.ini", windows_days, windows_skipped},
      {"mac_diary.ini", windows_days, windows_skipped},
      {"bom_diary.ini", windows_days, windows_skipped},
      {"feb2001_before.ini",
       "date,minutes\n"
       "2000-10-01,5\n2000-11-01,7\n2000-11-30,8\n2000-12-01,1\n2000-12-31,31\n"
       "2001-01-31,-4\n"  // 15=abc is no integer
       "2001-02-09,30\n"  // 0x1E
       "2001-02-10,20\n",
       ""},
      {"export_edges.ini",
       "date,minutes\n"
       "2000-02-29,1\n"
       "2026-10-30,0\n"  // a day stored as 0 is a day the diary holds
       "2026-10-31,-4\n"
       "2026-11-02,5\n"            // 31 is past November, and of two 02s the first counts
       "2026-12-18,2147483647\n",  // 00 and 1 are no day's keys
       Skipped("notes", "yyyy/MM/dd") +
           "zelvo-cli: skipped [2026/12/1]: the same month as [2026/12/01]\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteBytes(dir / "Zelvo.ini", Fixture(c.fixture));
    const testing::CliResult result = RunCli({"export"}, kToday, dir / "Zelvo.ini");
    EXPECT_EQ(result.status, 0) << c.fixture;
    EXPECT_EQ(result.out, c.out) << c.fixture;
    EXPECT_EQ(result.err, c.err) << c.fixture;
    EXPECT_EQ(Fixture(c.fixture), testing::ReadBytes(dir / "Zelvo.ini"));
  }
}

TEST(ExportTest, JsonIsAnArrayOfDatesAndMinutes) {
  TempDir dir;
  WriteBytes(dir / "Zelvo.ini", Fixture("export_edges.ini"));
  const testing::CliResult result =
      RunCli({"export", "--format", "json"}, kToday, dir / "Zelvo.ini");
  ASSERT_EQ(result.status, 0);
  const QJsonArray expected{
      QJsonObject{{"date", "2000-02-29"}, {"minutes", 1}},
      QJsonObject{{"date", "2026-10-30"}, {"minutes", 0}},
      QJsonObject{{"date", "2026-10-31"}, {"minutes", -4}},
      QJsonObject{{"date", "2026-11-02"}, {"minutes", 5}},
      QJsonObject{{"date", "2026-12-18"}, {"minutes", 2147483647}},
  };
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array(), expected)
      << result.out;
}

TEST(ExportTest, NoDiaryIsNoDays) {
  TempDir dir;
  for (const char* format : {"csv", "json"}) {
    const testing::CliResult result =
        RunCli({"export", "--format", format}, kToday, dir / "Zelvo.ini");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string(format) == "csv" ? "date,minutes\n" : "[\n]\n");
  }
  EXPECT_EQ(testing::ListDirectory(dir.path()), "");
}

TEST(ExportTest, AnUnreadableDiarySaysWhyAndPrintsNoDays) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  const testing::CliResult result = RunCli({"export"}, kToday, path);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "zelvo-cli: " +
                            cli::DiaryErrorText(DiaryReadError(
                                path, std::make_error_code(std::errc::is_a_directory))) +
                            "\n");
  EXPECT_EQ(result.out, "");
}

// A diary from Windows under US English: the window and a call-ended hook write into its
// own months, and export reads them and the months of the locale's other variants, the
// window's first where two name the same month.
TEST(ExportTest, EveryVariantIsReadAndTheWindowsWinsAMonthNamedTwice) {
  const ShortDateFormat us = ShortDateFormatOfLocale("en_US.UTF-8");
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, Fixture("us_windows_diary.ini") + "[12/1/26]\r\n18=99\r\n[5/1/20]\r\n02=4\r\n");
  ASSERT_EQ(RunCli({"add", "5"}, kToday, path, us).status, 0);
  EXPECT_EQ(profile::ReadString(*testing::ReadBytes(path), "12/1/2026", "18"), "25");
  const testing::CliResult result = RunCli({"export"}, kToday, path, us);
  EXPECT_EQ(result.out,
            "date,minutes\n"
            "2020-05-02,4\n"
            "2026-09-01,3\n"  // September, which the save erased, from the history
            "2026-10-10,100\n"
            "2026-11-30,7\n"
            "2026-12-01,5\n"
            "2026-12-18,25\n");
  EXPECT_EQ(result.err, "zelvo-cli: skipped [12/1/26]: the same month as [12/1/2026]\n");
}

// What the window and the other commands save under a locale, export gives back.
TEST(ExportTest, RoundTripUnderEachLocale) {
  const struct {
    const char* locale;
    const char* pattern;  // as the messages write it
  } locales[] = {{"ja_JP.UTF-8", "yyyy/MM/dd"},
                 {"en_US.UTF-8", "M/d/yy"},
                 {"de_DE.UTF-8", "dd.MM.yy"},
                 {"C", "M/d/yy"}};
  for (const auto& [locale, pattern] : locales) {
    const ShortDateFormat format = ShortDateFormatOfLocale(locale);
    TempDir dir;
    const std::string path = dir / "Zelvo.ini";
    // A month long gone, which no command can write, and a section that is no month.
    WriteBytes(path, "[" + SectionOf(format, 1980, 1) + "]\r\n05=9\r\n[notes]\r\n01=1\r\n");
    testing::DiaryRun window(kToday, path, PosixEnv(), format);
    window.form.Logic.FormCreate();
    window.form.SpinEdit1.Type("15");
    window.form.Logic.Button1Click();
    window.form.Logic.FormDestroy();
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"set", "2026-10-01", "40"},
          {"add", "7", "--day", "2026-11-30"},
          {"set", "2026-12-01", "-3"},
          {"add", "5"}}) {
      EXPECT_EQ(RunCli(command, kToday, path, format).status, 0) << locale;
    }
    const testing::CliResult result = RunCli({"export"}, kToday, path, format);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "date,minutes\n"
              "1980-01-05,9\n"
              "2026-10-01,40\n"
              "2026-11-30,7\n"
              "2026-12-01,-3\n"
              "2026-12-18,20\n")
        << locale;
    EXPECT_EQ(result.err, Skipped("notes", pattern)) << locale;
  }
}

}  // namespace
}  // namespace zelvo
