// The real zelvo-cli, started as its own process: its streams, exit statuses, and the
// diary beside its executable.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "child_program.h"
#include "cli/diary_reason.h"
#include "core/diary_names.h"
#include "platform/env.h"
#include "platform/locale_date_format.h"
#include "platform/system_clock.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::ReadBytes;
using testing::RunProgram;
using testing::TempDir;

TEST(ProgramTest, VersionIsTheProjects) {
  const testing::ProgramResult result = RunProgram(ZELVO_CLI, {"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "zelvo-cli " ZELVO_VERSION "\n");
  EXPECT_EQ(result.err, "");
}

TEST(ProgramTest, ExitStatusSaysWhatWentWrong) {
  TempDir dir;
  const std::string folder = dir.path();
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err;  // "" for any text but none
  } cases[] = {
      {{"--help"}, 0, "none"},
      {{"--diary", dir / "Zelvo.ini", "add", "-5x"}, 2, ""},
      {{"frobnicate"}, 2, ""},
      {{"--diary", folder, "show"}, 1, "zelvo-cli: cannot read " + folder + ": it is a folder\n"},
      {{"--diary", folder, "add", "5"},
       1,
       "zelvo-cli: cannot write " + folder + ": it is a folder\n"},
  };
  for (const auto& c : cases) {
    const testing::ProgramResult result = RunProgram(ZELVO_CLI, c.arguments);
    const std::string shown = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(result.status, c.status) << shown << result.err;
    if (c.err == "none") {
      EXPECT_EQ(result.err, "") << shown;
    } else if (c.err.empty()) {
      EXPECT_NE(result.err, "") << shown;
    } else {
      EXPECT_EQ(result.err, c.err) << shown;
    }
    if (c.status != 0) {
      EXPECT_EQ(result.out, "") << shown;
    }
  }
  EXPECT_EQ(testing::ListDirectory(folder), "");
}

// Installed, a link on the PATH starts the program in its own folder: the diary is the one
// there, its sections named in the user's short date format.
TEST(ProgramTest, UsesTheDiaryBesideItsExecutableUnderTheUsersLocale) {
  TempDir dir;
  ASSERT_EQ(::mkdir((dir / "lib").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((dir / "bin").c_str(), 0755), 0);
  std::filesystem::copy_file(ZELVO_CLI, dir / "lib/zelvo-cli");
  ASSERT_EQ(::chmod((dir / "lib/zelvo-cli").c_str(), 0755), 0);
  std::filesystem::create_symlink("../lib/zelvo-cli", dir / "bin/zelvo-cli");

  const TDate today = SystemClock().Today();
  for (const char* minutes : {"12", "-5"}) {
    const testing::ProgramResult result =
        RunProgram(dir / "bin/zelvo-cli", {"add", "-q", minutes}, {"LC_ALL=de_DE.UTF-8"});
    EXPECT_EQ(result.status, 0) << result.err;
  }
  if (SystemClock().Today() != today) GTEST_SKIP() << "the date changed during the test";
  const std::string section = SectionOf(ShortDateFormatOfLocale("de_DE.UTF-8"), today.Year,
                                        today.Month);  // such as 01.12.26
  EXPECT_EQ(ReadBytes(dir / "lib/Zelvo.ini"),
            "[" + section + "]\r\n" + KeyOf(today.Day) + "=7\r\n");
  EXPECT_EQ(testing::ListDirectory(dir / "bin"), "zelvo-cli");
}

// As a softphone's hook runs it: no locale set at all, on a diary written under ja_JP.
TEST(ProgramTest, AHookWithoutALocaleAddsIntoTheDiarysOwnMonths) {
  const TDate today = SystemClock().Today();
  const std::string section =
      "[" + SectionOf(ShortDateFormatOfLocale("ja_JP.UTF-8"), today.Year, today.Month) + "]";
  TempDir dir;
  testing::WriteBytes(dir / "Zelvo.ini", section + "\r\n" + KeyOf(today.Day) + "=30\r\n");
  const testing::ProgramResult result =
      RunProgram(ZELVO_CLI, {"--diary", dir / "Zelvo.ini", "add", "--quiet", "5"},
                 {"LANG=", "LC_ALL=", "LC_TIME="});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  if (SystemClock().Today() != today) GTEST_SKIP() << "the date changed during the test";
  EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), section + "\r\n" + KeyOf(today.Day) + "=35\r\n");
}

// Output that cannot be written is a failure, said as one, even after the save it
// reports has been made.
TEST(ProgramTest, AFullStandardOutputFails) {
  TempDir dir;
  const std::string diary = dir / "Zelvo.ini";
  testing::WriteBytes(diary, "");
  const struct {
    std::vector<std::string> arguments;
  } cases[] = {{{"export"}}, {{"show"}}, {{"show", "--json"}}, {{"--help"}}, {{"add", "5"}}};
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"--diary", diary};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const testing::ProgramResult result =
        RunProgram(ZELVO_CLI, arguments, {"LC_ALL=C"}, "/dev/full");
    const std::string shown = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(result.status, 1) << shown;
    EXPECT_EQ(result.err, "zelvo-cli: cannot write the output: " +
                              cli::ReasonText(std::make_error_code(std::errc::no_space_on_device)) +
                              "\n")
        << shown;
  }
  const testing::ProgramResult quiet =
      RunProgram(ZELVO_CLI, {"--diary", diary, "add", "-q", "5"}, {}, "/dev/full");
  EXPECT_EQ(quiet.status, 0) << quiet.err;  // nothing to write, nothing lost
}

// The messages' language follows LC_MESSAGES as the C library takes it: LC_ALL over
// it, LANG under it.
TEST(ProgramTest, MessagesFollowTheLocaleOfMessages) {
  const std::string english = "zelvo-cli: unknown command 'bogus'\n";
  const std::string japanese = "zelvo-cli: 'bogus' という名前のコマンドはありません\n";
  const struct {
    std::vector<std::string> environment;
    std::string first_line;
  } cases[] = {
      {{"LC_ALL=", "LC_MESSAGES=", "LANG="}, english},
      {{"LC_ALL=", "LC_MESSAGES=", "LANG=ja_JP.UTF-8"}, japanese},
      {{"LC_ALL=", "LC_MESSAGES=ja_JP.UTF-8", "LANG=C"}, japanese},
      {{"LC_ALL=", "LC_MESSAGES=C", "LANG=ja_JP.UTF-8"}, english},
      {{"LC_ALL=C", "LC_MESSAGES=ja_JP.UTF-8", "LANG=ja_JP.UTF-8"}, english},
      {{"LC_ALL=ja_JP.UTF-8", "LC_MESSAGES=C", "LANG=C"}, japanese},
      {{"LC_ALL=", "LC_MESSAGES=", "LANG=de_DE.UTF-8"}, english},
  };
  for (const auto& c : cases) {
    const testing::ProgramResult result = RunProgram(ZELVO_CLI, {"bogus"}, c.environment);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), c.first_line)
        << ::testing::PrintToString(c.environment);
  }
}

// Every line on stderr, the warnings of the choice of the sections' format included,
// starts with the program's name.
TEST(ProgramTest, WarningsStartWithTheProgramsName) {
  TempDir dir;
  const testing::ProgramResult result = RunProgram(
      ZELVO_CLI, {"--diary", dir / "Zelvo.ini", "show"}, {"ZELVO_SHORT_DATE=abc", "LC_ALL=C"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.err.find("zelvo-cli: ZELVO_SHORT_DATE=abc holds none of the date letters d, M "
                            "and y"),
            std::string::npos)
      << result.err;
  std::string::size_type line = 0;
  while (line < result.err.size()) {
    EXPECT_EQ(result.err.compare(line, 11, "zelvo-cli: "), 0) << result.err;
    line = result.err.find('\n', line) + 1;
  }
  // Env's own warnings, such as a save not yet safe from a power cut.
  const std::unique_ptr<Env> files = NewPosixEnv(kLockWait, "zelvo-cli");
  ::testing::internal::CaptureStderr();
  files->Warn("a warning");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "zelvo-cli: a warning\n");
}

}  // namespace
}  // namespace zelvo
