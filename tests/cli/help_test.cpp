/*
 * Runs help command lines beside their option spellings and requires the same standard output from
 * both, with status 0 and an empty error stream for the command. The runs share one temporary
 * directory, which must still be empty after the table is done, so asking for help may not create
 * the diary whose path is passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::RunCli;

constexpr TDate kToday{2026, 12, 18};

// "zelvo-cli help [COMMAND]", as in git and most shells' tools, is --help.
TEST(HelpTest, HelpCommandIsTheHelpOption) {
  const struct {
    std::vector<std::string> command;
    std::vector<std::string> option;
  } cases[] = {
      {{"help"}, {"--help"}},
      {{"help", "show"}, {"show", "--help"}},
      {{"help", "add"}, {"add", "-h"}},
      {{"help", "set"}, {"--help", "set"}},
      {{"--diary", "x.ini", "help", "export"}, {"export", "--help"}},
  };
  testing::TempDir dir;
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.command);
    const testing::CliResult by_command = RunCli(c.command, kToday, dir / "Zelvo.ini");
    const testing::CliResult by_option = RunCli(c.option, kToday, dir / "Zelvo.ini");
    EXPECT_EQ(by_command.status, 0) << shown;
    EXPECT_EQ(by_command.err, "") << shown;
    EXPECT_EQ(by_command.out, by_option.out) << shown;
  }
  EXPECT_EQ(testing::ListDirectory(dir.path()), "");
  const std::string help = RunCli({"help"}, kToday, dir / "Zelvo.ini").out;
  // The newline and the two spaces tie the match to a row of the command list, not to the word in
  // running text.
  EXPECT_NE(help.find("\n  help    "), std::string::npos) << help;
  EXPECT_NE(help.find("Run 'zelvo-cli help COMMAND'"), std::string::npos) << help;
}

}  // namespace
}  // namespace zelvo
