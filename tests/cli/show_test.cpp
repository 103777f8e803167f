#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <string>

#include "cli_run.h"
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

QJsonObject Month(const char* label, int year, int month, int days,
                  const std::map<int, int>& stored) {
  QJsonArray minutes;
  for (int d = 1; d <= days; ++d) {
    const auto it = stored.find(d);
    minutes.append(QJsonObject{{"day", d}, {"minutes", it == stored.end() ? 0 : it->second}});
  }
  return {{"label", label}, {"year", year}, {"month", month}, {"days", minutes}};
}

TEST(ShowTest, JsonHoldsWhatTheWindowShows) {
  TempDir dir;
  WriteBytes(dir / "Zelvo.ini", Fixture("feb2001_before.ini"));
  const testing::CliResult result = RunCli({"show", "--json"}, kFebruary10, dir / "Zelvo.ini");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const QJsonObject expected{
      {"months", QJsonArray{Month("2月", 2001, 2, 10, {{9, 30}, {10, 20}}),
                            Month("1月", 2001, 1, 31, {{31, -4}}),
                            Month("12月", 2000, 12, 31, {{1, 1}, {31, 31}})}},
      {"range", QJsonObject{{"first", "2001-01-11"}, {"last", "2001-02-10"}, {"total", 46}}},
      {"forecast", QJsonObject{{"days", 31}, {"minutes", 46}}},
  };
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object(), expected)
      << result.out;
}

TEST(ShowTest, TextListsTheMonthsCurrentFirstThenTheLabels) {
  TempDir dir;
  WriteBytes(dir / "Zelvo.ini", Fixture("feb2001_before.ini"));
  const testing::CliResult result = RunCli({"show"}, kFebruary10, dir / "Zelvo.ini");
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string& out = result.out;
  const size_t february = out.find("2月 (2001-02)\n   1        0\n");
  const size_t january = out.find("\n1月 (2001-01)\n");
  const size_t december = out.find("\n12月 (2000-12)\n   1        1\n");
  ASSERT_NE(february, std::string::npos) << out;
  EXPECT_EQ(february, 0u);
  EXPECT_LT(february, january);
  EXPECT_LT(january, december);
  EXPECT_NE(out.find("\n   9       30\n  10       20\n1月"), std::string::npos);  // up to today
  EXPECT_NE(out.find("\n  31       -4\n12月"), std::string::npos);
  const std::string end =
      "  31       31\n"
      "Range 2001-01-11 to 2001-02-10: 46 minutes\n"
      "Forecast over 31 days: 46 minutes\n";
  EXPECT_EQ(out.substr(out.size() - end.size()), end);
}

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

TEST(ShowTest, AnUnreadableDiaryGivesTheWindowsMessageAndNoMonths) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);  // a folder where the diary should be
  for (const char* json : {"", "--json"}) {
    std::vector<std::string> arguments{"show"};
    if (*json) arguments.push_back(json);
    const testing::CliResult result = RunCli(arguments, kFebruary10, path);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, path + " を読み込めません\n");
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
}  // namespace zelvo
