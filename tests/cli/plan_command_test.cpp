// zelvo-cli's calling plan: set, cleared, shown, and checked for a status bar.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "cli_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::ReadBytes;
using testing::RunCli;
using testing::TempDir;
using testing::WriteBytes;

// The 10th of a cycle of 30 days from 1 November: a third of it gone.
constexpr TDate kNovember10{2026, 11, 10};

// Follows one diary from no plan to a plan, a changed plan and back, comparing the whole file so
// that a change to the month's section would show.
TEST(PlanCommandTest, IsSetAndClearedUnderTheLockAndBadValuesWriteNothing) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, "[2026/11/01]\r\n02=10\r\n");
  EXPECT_EQ(RunCli({"plan"}, kNovember10, path).out,
            "No calling plan; set one with plan --set-allowance N --set-cycle-start D\n");
  // The first element spells out its type because the loop cannot deduce one from bare nested
  // braces; the others convert to it.
  for (const std::vector<std::string>& bad : {
           std::vector<std::string>{"plan", "--set-allowance", "100"},  // a new plan needs both
           {"plan", "--set-allowance", "0", "--set-cycle-start", "1"},
           {"plan", "--set-allowance", "x", "--set-cycle-start", "1"},
           {"plan", "--set-allowance", "100", "--set-cycle-start", "32"},
           {"plan", "--clear", "--check"},
       }) {
    EXPECT_EQ(RunCli(bad, kNovember10, path).status, 2) << ::testing::PrintToString(bad);
    EXPECT_EQ(ReadBytes(path), "[2026/11/01]\r\n02=10\r\n");
  }
  ASSERT_EQ(RunCli({"plan", "--set-allowance", "300", "--set-cycle-start", "1"}, kNovember10, path)
                .status,
            0);
  // With a plan in place one option is enough: the start day changes to 5 and the allowance stays
  // 300.
  ASSERT_EQ(RunCli({"plan", "--set-cycle-start", "5"}, kNovember10, path).status, 0);
  EXPECT_EQ(ReadBytes(path),
            "[2026/11/01]\r\n02=10\r\n[Zelvo plan]\r\nallowance=300\r\ncycle-start=5\r\n");
  // Clearing takes the section's heading along with its keys, which brings the file back to its
  // first bytes.
  ASSERT_EQ(RunCli({"plan", "--clear"}, kNovember10, path).status, 0);
  EXPECT_EQ(ReadBytes(path), "[2026/11/01]\r\n02=10\r\n");
}

// The pace is the use so far spread over the whole cycle, here times 30 / 10. 100 minutes give
// 300, just the allowance and still within it; 101 give 303 and status 3. 301 minutes are over
// already, and status 4 then goes before the pace.
TEST(PlanCommandTest, ChecksForAStatusBarWithAnExitStatusOfItsOwn) {
  const struct {
    const char* used;  // on 2 November
    std::string line;
    int status;
  } cases[] = {
      {"50", "within the plan: 50 of 300 minutes used, 250 left, until 2026-11-30", 0},
      {"100", "within the plan: 100 of 300 minutes used, 200 left, until 2026-11-30", 0},
      {"101",
       "ahead of pace: 101 of 300 minutes used, 199 left, 303 at this pace, until 2026-11-30", 3},
      {"301", "over the allowance: 301 of 300 minutes used, -1 left, until 2026-11-30", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.used);
    TempDir dir;
    const std::string path = dir / "Zelvo.ini";
    WriteBytes(path, std::string("[2026/11/01]\r\n02=") + c.used +
                         "\r\n[Zelvo plan]\r\nallowance=300\r\ncycle-start=1\r\n");
    const testing::CliResult check = RunCli({"plan", "--check"}, kNovember10, path);
    EXPECT_EQ(check.out, c.line + "\n");
    EXPECT_EQ(check.status, c.status);
  }
  // A folder without a diary: the check reports no plan, as it would have no section to read.
  TempDir dir;
  EXPECT_EQ(RunCli({"plan", "--check"}, kNovember10, dir / "Zelvo.ini").out, "no calling plan\n");
}

// November has no 31st, so the next cycle starts on the 30th and this one runs from 31 October to
// 29 November, 30 days. 31 October is day 1, which makes 10 November day 11. The pace is 100 * 30
// / 11 = 272.7, cut to 272.
TEST(PlanCommandTest, ShowCarriesTheCycle) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, "[2026/11/01]\r\n02=100\r\n[Zelvo plan]\r\nallowance=600\r\ncycle-start=31\r\n");
  const testing::CliResult text = RunCli({"show"}, kNovember10, path);
  EXPECT_NE(text.out.find("Cycle 2026-10-31 to 2026-11-29, day 11 of 30\n"
                          "Used 100 of 600 minutes, 500 left\n"
                          "At this pace 272 minutes by the cycle's end\n"),
            std::string::npos)
      << text.out;
  // A missing plan would come out as an empty object and fail the comparison, as would a key too
  // many or too few.
  const QJsonObject plan =
      QJsonDocument::fromJson(
          QByteArray::fromStdString(RunCli({"show", "--json"}, kNovember10, path).out))
          .object()["plan"]
          .toObject();
  EXPECT_EQ(plan, (QJsonObject{{"first", "2026-10-31"},
                               {"last", "2026-11-29"},
                               {"days", 30},
                               {"days_gone", 11},
                               {"allowance", 600},
                               {"used", 100},
                               {"left", 500},
                               {"pace", 272},
                               {"ahead_of_pace", false},
                               {"over", false}}));
}

}  // namespace
}  // namespace zelvo
