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

// Each row is one complete command line, run on its own. A new kind of refusal needs a new row and
// no new code.
TEST(BadInputTest, SaysWhyAndWritesNothing) {
  // Many rows sit just past a limit. 2147483648 and -2147483649 lie one step outside a signed
  // 32-bit integer. Dates are judged against kToday, 18 December 2026: 2026-12-19 is the first day
  // still to come, and 2026-09-30 the last one before the shown months, October to December. For
  // --days, 0 and 100 stand on either side of the range 1 to 99.
  const struct {
    // The words after the program's name, which RunCli puts in front itself, so the empty list is
    // the program called with nothing.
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
      {{"add", "--5"}, "unknown option '--5'"},  // no number: an option, and no known one
      // Beyond what a day holds: a typo, not a total to save as the nearest.
      {{"add", "2147483648"}, "'2147483648' minutes is more than a day of the diary holds"},
      {{"add", "-2147483649"}, "'-2147483649' minutes is more than"},
      {{"add", "99999999999999999999999"}, "'99999999999999999999999' minutes is more than"},
      {{"set", "2026-12-18", "99999999999"}, "'99999999999' minutes is more than"},
      {{"add", "5", "6"}, "unexpected argument '6'"},
      {{"add", "5", "--bogus"}, "unknown option '--bogus'"},
      {{"add", "5", "-x"}, "unknown option '-x'"},
      {{"add", "5", "--day"}, "--day needs a value"},
      {{"add", "5", "--day", "2026-13-01"}, "'2026-13-01' is not a date: a year has 12 months"},
      {{"add", "5", "--day", "2026-00-01"}, "'2026-00-01' is not a date: a year has 12 months"},
      {{"add", "5", "--day", "2026/12/01"}, "'2026/12/01' is not a date: write it YYYY-MM-DD"},
      {{"add", "5", "--day", "2026-12-01T10"}, "'2026-12-01T10' is not a date: write it"},
      {{"add", "5", "--day", "26-12-01"}, "'26-12-01' is not a date: write it"},
      {{"add", "5", "--day", "2026-012-01"}, "'2026-012-01' is not a date: write it"},
      {{"add", "5", "--day", "2026-12-"}, "'2026-12-' is not a date: write it"},
      {{"add", "5", "--day", "Today"}, "'Today' is not a date: write it"},
      {{"add", "5", "--day", "tomorrow"}, "'tomorrow' is not a date: write it"},
      {{"add", "5", "--day", "2026-02-30"}, "'2026-02-30' is not a date: 2026-02 has 28 days"},
      {{"add", "5", "--day", "2026-11-31"}, "'2026-11-31' is not a date: 2026-11 has 30 days"},
      {{"add", "5", "--day", "2026-12-0"}, "'2026-12-0' is not a date: 2026-12 has 31 days"},
      {{"add", "5", "--day", "-5"}, "'-5' is not a date"},
      {{"add", "5", "--day", "2026-12-19"}, "2026-12-19 is after today"},
      {{"add", "5", "--day", "2026-12-01", "--day", "2026-12-02"}, "--day is given more than once"},
      {{"--diary", "a", "add", "5", "--diary", "b"}, "--diary is given more than once"},
      {{"--diary", "a", "--diary", "b", "add", "5"}, "--diary is given more than once"},
      {{"add", "5", "--diary="}, "--diary needs a file name"},
      {{"--version", "add", "5"}, "--version takes no command"},
      {{"set", "2026-12-18"}, "needs MINUTES"},
      {{"set", "5", "2026-12-18"}, "'5' is not a date"},
      {{"set", "2026-12-18", "five"}, "'five'"},
      {{"set", "2027-01-01", "5"}, "after today"},
      {{"set", "2026-12-18", "5", "--day", "2026-12-01"}, "unknown option '--day'"},
      {{"show", "extra"}, "unexpected argument 'extra'"},
      {{"show", "--format", "json"}, "unknown option '--format'"},
      {{"show", "--range", "2026-12-01"}, "--range needs two values"},
      {{"show", "--range", "2026-12-18", "2026-12-01"},
       "the range's first day, 2026-12-18, is after its last, 2026-12-01"},
      {{"show", "--range", "2026-09-30", "today"}, "2026-09-30 is not in the three shown months"},
      {{"show", "--range", "today", "2026-12-19"}, "2026-12-19 is after today"},
      {{"show", "--range", "x", "today"}, "'x' is not a date"},
      {{"show", "--range", "today", "today", "--range", "today", "today"},
       "--range is given more than once"},
      {{"show", "--days", "0"}, "--days is a whole number from 1 to 99, not '0'"},
      {{"show", "--days", "100"}, "not '100'"},
      {{"show", "--days", "-1"}, "not '-1'"},
      {{"show", "--days", "1.5"}, "not '1.5'"},
      {{"show", "--days"}, "--days needs a value"},
      {{"export", "--format", "xml"}, "--format is csv or json, not 'xml'"},
      {{"export", "--json"}, "unknown option '--json'"},
      {{"-5"}, "unknown option '-5'"},
      {{"--x=1", "show"}, "unknown option '--x'"},
      {{"--bogus", "show"}, "unknown option '--bogus'"},
      {{"help", "bogus"}, "unknown command 'bogus'"},
      {{"help", "add", "5"}, "unexpected argument '5'"},
      {{"add", "-q"}, "needs MINUTES"},
      {{"add", "\xff"}, "'\xff' is not a whole number"},  // the user's bytes, as given
      {{"import"}, "needs SOURCE"},
      {{"import", "skype"}, "unknown source 'skype'"},
      {{"import", "GNOME-calls"}, "unknown source 'GNOME-calls'"},
      {{"import", "csv"}, "csv takes the file as --from PATH"},
      {{"import", "all", "--from", "log.db"}, "--from takes one source, not all"},
      {{"import", "twinkle", "--watch", "--dry-run"}, "--watch and --dry-run exclude each other"},
      {{"import", "csv", "--from", "minutes.csv", "--watch"}, "--watch takes a call log, not csv"},
      {{"import", "linphone", "--from"}, "--from needs a value"},
  };
  for (const auto& c : cases) {
    // A new directory for each row, so a file left by one failing row can't upset the listing of
    // the next.
    TempDir dir;
    // kDiary suits this check because its September lies outside the three months of kToday. A
    // save would erase that month, so even one that left the day's total as it was would alter the
    // bytes compared below.
    WriteBytes(dir / "Zelvo.ini", kDiary);
    const testing::CliResult result = RunCli(c.arguments, kToday, dir / "Zelvo.ini");
    // The leading colons are needed: inside zelvo, plain testing means zelvo::testing, which is
    // not GoogleTest's namespace. The printed form quotes each word, so an empty argument or a
    // leading space stays visible in a failure.
    const std::string shown = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(result.status, 2) << shown;
    // The reason may stand anywhere in stderr, so a row can give just the telling part of a
    // message.
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << shown << ": " << result.err;
    EXPECT_NE(result.err.find("Usage: zelvo-cli"), std::string::npos) << shown;
    EXPECT_EQ(result.out, "") << shown;
    // ReadBytes gives an optional, and an empty one differs from any text, so a diary that can't
    // be read back fails here too.
    EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), kDiary) << shown;
    // The listing puts the directory's names in one string, so a second file left beside the diary
    // would make it differ.
    EXPECT_EQ(testing::ListDirectory(dir.path()), "Zelvo.ini") << shown;
  }
}

// The usage shown depends on how much was understood: a known command's own line, or else the
// general one.
TEST(BadInputTest, NamesTheCommandsUsage) {
  TempDir dir;
  // set has both its arguments here, but x is no date. The newline in the expected text pins the
  // end of the usage line, so nothing may follow MINUTES.
  EXPECT_NE(RunCli({"set", "x", "1"}, kToday, dir / "Zelvo.ini")
                .err.find("Usage: zelvo-cli set [options] DATE MINUTES\n"),
            std::string::npos);
  EXPECT_NE(RunCli({"bogus"}, kToday, dir / "Zelvo.ini")
                .err.find("Usage: zelvo-cli [options] COMMAND [ARGUMENTS]\n"),
            std::string::npos);
}

// Help wins over errors in the rest of the line: add abc alone is refused with status 2, but with
// -h behind it the run succeeds.
TEST(BadInputTest, HelpGoesToStdoutAndWritesNothing) {
  // The first entry names its type because the braced list takes its element type from it; the
  // bare braces that follow have none to offer.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                    {"-h"},
                                                    {"help"},
                                                    {"add", "--help"},
                                                    {"--help", "add"},
                                                    {"help", "add"},
                                                    {"add", "abc", "-h"}}) {
    TempDir dir;
    WriteBytes(dir / "Zelvo.ini", kDiary);
    const testing::CliResult result = RunCli(arguments, kToday, dir / "Zelvo.ini");
    const std::string shown = ::testing::PrintToString(arguments);
    EXPECT_EQ(result.status, 0) << shown;
    // rfind from position 0 can match at the very start alone, so this is a test for a prefix.
    EXPECT_EQ(result.out.rfind("Usage: zelvo-cli ", 0), 0u) << shown << result.out;
    EXPECT_EQ(result.err, "") << shown;
    EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), kDiary) << shown;
  }
  TempDir dir;
  const std::string help = RunCli({"--help"}, kToday, dir / "Zelvo.ini").out;
  // The line break and two spaces in front, and the space behind, tie each name to the start of a
  // line, so the word add within a sentence doesn't count.
  for (const char* command : {"\n  show ", "\n  add ", "\n  set ", "\n  export "}) {
    EXPECT_NE(help.find(command), std::string::npos) << command;
  }
  // A command's own help lists its options with their values: one for --day, two for --range.
  EXPECT_NE(RunCli({"add", "--help"}, kToday, dir / "Zelvo.ini").out.find("--day <DATE>"),
            std::string::npos);
  EXPECT_NE(RunCli({"show", "--help"}, kToday, dir / "Zelvo.ini").out.find("--range <FIRST LAST>"),
            std::string::npos);
}

}  // namespace
}  // namespace zelvo
