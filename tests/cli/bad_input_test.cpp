// Command lines that cannot be acted on: status 2, the reason on stderr, nothing written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(BadInputTest, SaysWhyAndWritesNothing) {
  const struct {
    std::vector<std::string> arguments;
    const char* reason;  // found in stderr
  } cases[] = {
      {{}, "no command"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"Add", "5"}, "unknown command 'Add'"},
      {{"add"}, "needs MINUTES"},
      {{"add", "abc"}, "'abc' is not a whole number"},
      {{"add", "1.5"}, "'1.5'"},
      {{"add", "5m"}, "'5m'"},
      {{"add", "0x10"}, "'0x10'"},
      {{"add", " 5"}, "' 5'"},
      {{"add", ""}, "''"},
      {{"add", "-"}, "'-'"},
      {{"add", "+-5"}, "'+-5'"},
      {{"add", "--5"}, "'5'"},  // no number: an option, and no known one
      {{"add", "5", "6"}, "unexpected argument '6'"},
      {{"add", "5", "--bogus"}, "'bogus'"},
      {{"add", "5", "--day"}, "Missing value after '--day'"},
      {{"add", "5", "--day", "2026-13-01"}, "'2026-13-01' is not a date"},
      {{"add", "5", "--day", "2026/12/01"}, "'2026/12/01'"},
      {{"add", "5", "--day", "2026-12-01T10"}, "'2026-12-01T10'"},
      {{"add", "5", "--day", "2026-2-01"}, "'2026-2-01'"},
      {{"add", "5", "--day", "2026-02-30"}, "'2026-02-30'"},
      {{"add", "5", "--day", "-5"}, "'-5' is not a date"},
      {{"add", "5", "--day", "2026-12-19"}, "2026-12-19 is after today"},
      {{"add", "5", "--day", "2026-09-30"}, "not in the three shown months"},  // erased on save
      {{"add", "5", "--day", "2025-12-18"}, "not in the three shown months"},
      {{"add", "5", "--day", "2026-12-01", "--day", "2026-12-02"}, "--day is given more than once"},
      {{"--diary", "a", "add", "5", "--diary", "b"}, "--diary is given more than once"},
      {{"--diary", "a", "--diary", "b", "add", "5"}, "--diary is given more than once"},
      {{"add", "5", "--diary="}, "--diary needs a file name"},
      {{"--version", "add", "5"}, "--version takes no command"},
      {{"set", "2026-12-18"}, "needs MINUTES"},
      {{"set", "5", "2026-12-18"}, "'5' is not a date"},
      {{"set", "2026-12-18", "five"}, "'five'"},
      {{"set", "2027-01-01", "5"}, "after today"},
      {{"set", "2026-12-18", "5", "--day", "2026-12-01"}, "'day'"},
      {{"show", "extra"}, "unexpected argument 'extra'"},
      {{"show", "--format", "json"}, "'format'"},
      {{"export", "--format", "xml"}, "--format is csv or json, not 'xml'"},
      {{"export", "--json"}, "'json'"},
      {{"-5"}, "'5'"},
      {{"add", "\xff"}, "'\xff' is not a whole number"},  // the user's bytes, as given
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteBytes(dir / "Zelvo.ini", kDiary);
    const testing::CliResult result = RunCli(c.arguments, kToday, dir / "Zelvo.ini");
    const std::string shown = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << shown << ": " << result.err;
    EXPECT_NE(result.err.find("Usage: zelvo-cli"), std::string::npos) << shown;
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), kDiary) << shown;
    EXPECT_EQ(testing::ListDirectory(dir.path()), "Zelvo.ini") << shown;
  }
}

TEST(BadInputTest, NamesTheCommandsUsage) {
  TempDir dir;
  EXPECT_NE(RunCli({"set", "x", "1"}, kToday, dir / "Zelvo.ini")
                .err.find("Usage: zelvo-cli set [options] DATE MINUTES\n"),
            std::string::npos);
  EXPECT_NE(RunCli({"bogus"}, kToday, dir / "Zelvo.ini")
                .err.find("Usage: zelvo-cli [options] COMMAND [ARGUMENTS]\n"),
            std::string::npos);
}

TEST(BadInputTest, HelpGoesToStdoutAndWritesNothing) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                    {"-h"},
                                                    {"add", "--help"},
                                                    {"--help", "add"},
                                                    {"add", "abc", "-h"}}) {
    TempDir dir;
    WriteBytes(dir / "Zelvo.ini", kDiary);
    const testing::CliResult result = RunCli(arguments, kToday, dir / "Zelvo.ini");
    const std::string shown = ::testing::PrintToString(arguments);
    EXPECT_EQ(result.status, 0) << shown;
    EXPECT_EQ(result.out.rfind("Usage: zelvo-cli ", 0), 0u) << shown << result.out;
    EXPECT_EQ(result.err, "") << shown;
    EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), kDiary) << shown;
  }
  TempDir dir;
  const std::string help = RunCli({"--help"}, kToday, dir / "Zelvo.ini").out;
  for (const char* command : {"\n  show ", "\n  add ", "\n  set ", "\n  export "}) {
    EXPECT_NE(help.find(command), std::string::npos) << command;
  }
  EXPECT_NE(RunCli({"add", "--help"}, kToday, dir / "Zelvo.ini").out.find("--day <YYYY-MM-DD>"),
            std::string::npos);
}

}  // namespace
}  // namespace zelvo
