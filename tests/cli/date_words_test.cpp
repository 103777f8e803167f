// Days as people type them: with or without the zeros, and as today or yesterday, in
// English or in Japanese, on a faked clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::ReadBytes;
using testing::RunCli;
using testing::TempDir;

TEST(DateWordsTest, NameTheDayTheyMeanOnThatClock) {
  const struct {
    TDate today;
    const char* date;
    std::string saved;  // the diary's month after set DATE 5 on no diary, "" when refused
  } cases[] = {
      {{2026, 12, 18}, "today", "[2026/12/01]\r\n18=5\r\n"},
      {{2026, 12, 18}, "今日", "[2026/12/01]\r\n18=5\r\n"},
      {{2026, 12, 18}, "yesterday", "[2026/12/01]\r\n17=5\r\n"},
      {{2026, 12, 18}, "昨日", "[2026/12/01]\r\n17=5\r\n"},
      {{2026, 12, 18}, "2026-12-3", "[2026/12/01]\r\n03=5\r\n"},
      {{2026, 12, 18}, "2026-12-1", "[2026/12/01]\r\n01=5\r\n"},
      {{2026, 12, 18}, "2026-10-1", "[2026/10/01]\r\n01=5\r\n"},
      // Before the three months: the history's.
      {{2026, 12, 18}, "2026-09-30", "[Zelvo history 2026]\r\n2026-09-30=5\r\n"},
      {{2026, 12, 18}, "2025-12-18", "[Zelvo history 2025]\r\n2025-12-18=5\r\n"},
      {{2026, 12, 18}, "2026-12-19", ""},  // after today: refused
      // Yesterday across the ends of months and years, leap days included.
      {{2026, 12, 1}, "yesterday", "[2026/11/01]\r\n30=5\r\n"},
      {{2027, 1, 1}, "yesterday", "[2026/12/01]\r\n31=5\r\n"},
      {{2024, 3, 1}, "yesterday", "[2024/02/01]\r\n29=5\r\n"},
      {{2100, 3, 1}, "昨日", "[2100/02/01]\r\n28=5\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    TempDir dir;
    const testing::CliResult result =
        RunCli({"set", "-q", c.date, "5"}, c.today, dir / "Zelvo.ini");
    if (c.saved.empty()) {
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(testing::ListDirectory(dir.path()), "");
    } else {
      EXPECT_EQ(result.status, 0) << result.err;
      // A complete month's day is kept in the history below, too.
      EXPECT_EQ(ReadBytes(dir / "Zelvo.ini").value_or("").rfind(c.saved, 0), 0u)
          << *ReadBytes(dir / "Zelvo.ini");
    }
  }
}

TEST(DateWordsTest, ServeAddsDayAndShowsRange) {
  TempDir dir;
  const TDate today{2026, 12, 18};
  ASSERT_EQ(RunCli({"add", "4", "--day", "yesterday"}, today, dir / "Zelvo.ini").out,
            "2026-12-17: 4 minutes (+4)\n");
  ASSERT_EQ(RunCli({"add", "6", "--day", "今日"}, today, dir / "Zelvo.ini").out,
            "2026-12-18: 6 minutes (+6)\n");
  const testing::CliResult shown =
      RunCli({"show", "--range", "昨日", "today"}, today, dir / "Zelvo.ini");
  EXPECT_NE(shown.out.find("Range 2026-12-17 to 2026-12-18: 10 minutes\n"), std::string::npos)
      << shown.out;
}

}  // namespace
}  // namespace zelvo
