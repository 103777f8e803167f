// The real zelvo-cli, started as its own process: its streams, exit statuses, and the
// diary beside its executable.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "child_program.h"
#include "core/diary_names.h"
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
      {{"--diary", folder, "show"}, 1, folder + " を読み込めません\n"},
      {{"--diary", folder, "add", "5"}, 1, folder + " に書き込めません\n"},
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
        RunProgram(dir / "bin/zelvo-cli", {"add", minutes}, {"LC_ALL=de_DE.UTF-8"});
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
  const testing::ProgramResult result = RunProgram(
      ZELVO_CLI, {"--diary", dir / "Zelvo.ini", "add", "5"}, {"LANG=", "LC_ALL=", "LC_TIME="});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  if (SystemClock().Today() != today) GTEST_SKIP() << "the date changed during the test";
  EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), section + "\r\n" + KeyOf(today.Day) + "=35\r\n");
}

}  // namespace
}  // namespace zelvo
