// A diary that cannot be read or written: status 1 and a line naming the diary and the
// system's reason, checked by the cause (the error code the system gave), not by the
// words it is said in.
#include "cli/diary_reason.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "child_program.h"
#include "cli_diary.h"
#include "cli_run.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zelvo {
namespace {

using testing::kDiary;
using testing::kToday;
using testing::RunCli;
using testing::TempDir;
using testing::WriteBytes;

// Builds the expected line with the program's own formatter from an error made here, so rewording
// a message breaks no test while a wrong cause does.
std::string WriteLine(const std::string& path, std::errc cause) {
  return "zelvo-cli: " + cli::DiaryErrorText(DiaryWriteError(path, std::make_error_code(cause))) +
         "\n";
}

std::string ReadLine(const std::string& path, std::errc cause) {
  return "zelvo-cli: " + cli::DiaryErrorText(DiaryReadError(path, std::make_error_code(cause))) +
         "\n";
}

// The line for a save, or for a reader, that fails for this cause.
std::string LineFor(const std::vector<std::string>& arguments, const std::string& path,
                    std::errc cause) {
  // The first word must be the command itself, with no option before it, and the list must not be
  // empty.
  const bool saves = arguments[0] == "add" || arguments[0] == "set";
  return saves ? WriteLine(path, cause) : ReadLine(path, cause);
}

const std::vector<std::vector<std::string>> kCommands = {
    {"add", "5"}, {"set", "2026-12-18", "5"}, {"show"}, {"export"}};

// The other tests compare whole lines, which tells causes apart only if no two share their words.
// This test secures that by comparing each of the six causes with the other five.
TEST(DiaryReasonTest, EachCauseHasItsOwnWords) {
  const std::errc causes[] = {std::errc::permission_denied,  std::errc::no_such_file_or_directory,
                              std::errc::not_a_directory,    std::errc::is_a_directory,
                              std::errc::no_space_on_device, std::errc::timed_out};
  for (const std::errc a : causes) {
    for (const std::errc b : causes) {
      if (a == b) continue;
      EXPECT_NE(cli::ReasonText(std::make_error_code(a)), cli::ReasonText(std::make_error_code(b)));
    }
  }
  // The expected lines come from the formatter itself, so the prefix and the path in them are
  // checked once here.
  const std::string line = WriteLine("/d/Zelvo.ini", std::errc::no_space_on_device);
  EXPECT_EQ(line.rfind("zelvo-cli: ", 0), 0u);
  EXPECT_NE(line.find("/d/Zelvo.ini"), std::string::npos);
}

TEST(DiaryReasonTest, MissingFolderFileInPlaceOfAFolderAndAFolderInPlaceOfTheDiary) {
  for (const std::vector<std::string>& arguments : kCommands) {
    SCOPED_TRACE(arguments[0]);
    TempDir dir;
    // A regular file used as a folder in the path gives not_a_directory, and a folder used as the
    // diary gives is_a_directory.
    WriteBytes(dir / "file", "");
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0755), 0);
    const struct {
      std::string path;
      std::errc cause;
      bool readers_fail;  // a missing diary reads as an empty one
    } cases[] = {
        {dir / "missing/Zelvo.ini", std::errc::no_such_file_or_directory, false},
        {dir / "file/Zelvo.ini", std::errc::not_a_directory, true},
        {dir / "folder", std::errc::is_a_directory, true},
    };
    for (const auto& c : cases) {
      const testing::CliResult result = RunCli(arguments, kToday, c.path);
      const bool saves = arguments[0] == "add" || arguments[0] == "set";
      // With the parent folder missing, show and export succeed on an empty diary, while add and
      // set must fail as they have nowhere to write.
      if (!saves && !c.readers_fail) {
        EXPECT_EQ(result.status, 0) << c.path;
        continue;
      }
      EXPECT_EQ(result.status, 1) << c.path;
      EXPECT_EQ(result.err, LineFor(arguments, c.path, c.cause));
      EXPECT_EQ(result.out, "");
    }
    // The missing folder must not have been created by a save.
    EXPECT_EQ(testing::ListDirectory(dir.path()), "file folder");
  }
}

TEST(DiaryReasonTest, PermissionDenied) {
  for (const std::vector<std::string>& arguments : kCommands) {
    SCOPED_TRACE(arguments[0]);
    TempDir dir;
    const std::string path = dir / "Zelvo.ini";
    WriteBytes(path, kDiary);
    const bool saves = arguments[0] == "add" || arguments[0] == "set";
    // The body reports through its return value, 0 for the expected failure, which the helpers
    // pass back. On a mismatch it prints what it saw.
    const auto body = [&] {
      const testing::CliResult result = RunCli(arguments, kToday, path);
      const std::string want = LineFor(arguments, path, std::errc::permission_denied);
      if (result.status == 1 && result.err == want && result.out.empty()) return 0;
      std::fprintf(stderr, "status %d, stderr %s", result.status, result.err.c_str());
      return 1;
    };
    // Saving is blocked by taking away write access to the directory, reading by removing the
    // file's permissions. The latter needs an unprivileged run, because mode 0 doesn't stop root.
    if (saves) {
      EXPECT_EQ(testing::RunWithoutWriteAccess(dir.path(), body), 0);
    } else {
      ASSERT_EQ(::chmod(path.c_str(), 0), 0);
      EXPECT_EQ(testing::RunUnprivileged(body), 0);
    }
    // Gives the owner access again, without which the check below couldn't read the diary unless
    // run as root.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(testing::ReadBytes(path), kDiary);
  }
}

// A disk that is full: a small tmpfs, filled up, mounted for the real program alone in
// a mount namespace of its own (as root; else as root of a user namespace of its own).
TEST(DiaryReasonTest, NoSpaceLeftOnASmallTmpfs) {
  std::vector<std::string> unshare{"--mount"};
  // A user without root rights may mount only as the mapped root of a new user namespace.
  if (::geteuid() != 0) unshare.insert(unshare.begin(), {"--user", "--map-root-user"});
  const TempDir probe_dir;
  std::vector<std::string> probe = unshare;
  // The word after the script becomes $0, so the directory arrives as $1.
  probe.insert(probe.end(),
               {"sh", "-c", "mount -t tmpfs zelvo-probe \"$1\"", "sh", probe_dir.path()});
  if (testing::RunProgram("/usr/bin/unshare", probe).status != 0) {
    GTEST_SKIP() << "this machine lets no test mount a tmpfs of its own";
  }
  // The real program runs on the real clock, so the day is given as today and not as a fixed date
  // that might lie ahead.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"add", "5"}, {"set", "today", "5"}}) {
    SCOPED_TRACE(arguments[0]);
    TempDir dir;
    const std::string path = dir / "Zelvo.ini";
    std::vector<std::string> command = unshare;
    // The 64 KiB file system is offered 1 MiB, 16 times what it holds. head then fails, but its
    // error is discarded and the script goes on. shift drops the directory, leaving the program
    // and its arguments, and exec makes the program's exit status that of the whole command.
    // Status 99 marks a failed mount, so it can't pass for the program's own failure.
    command.insert(command.end(), {"sh", "-c",
                                   "mount -t tmpfs -o size=64k zelvo-full \"$1\" || exit 99\n"
                                   "head -c 1048576 /dev/zero >\"$1/fill\" 2>/dev/null\n"
                                   "shift; exec \"$@\"",
                                   "sh", dir.path(), ZELVO_CLI, "--diary", path});
    command.insert(command.end(), arguments.begin(), arguments.end());
    // LC_ALL takes precedence over the other locale variables, so the language of the message
    // doesn't depend on the machine.
    const testing::ProgramResult result =
        testing::RunProgram("/usr/bin/unshare", command, {"LC_ALL=C"});
    ASSERT_NE(result.status, 99) << result.err;
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.err, WriteLine(path, std::errc::no_space_on_device));
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(testing::ListDirectory(dir.path()), "");  // the tmpfs went with the namespace
  }
}

}  // namespace
}  // namespace zelvo
