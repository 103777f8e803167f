// The program started where no display can be opened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <vector>

#include "support/temp_dir.h"
#include "ui/display_required.h"

// Starts a private copy of the program with a hand-picked environment in which no display can be
// opened, and checks how it gives up. RunProgram puts the copy in an empty directory, collects its
// error output there, waits for it to end and removes both files. The test then expects exit
// status 1, exactly one line of error text and an empty directory.
extern char** environ;

namespace zelvo::ui {
namespace {

using testing::ListDirectory;
using testing::ReadBytes;
using testing::TempDir;

struct ProgramRun {
  // Stays -1 when the spawn fails. WIFEXITED is false for -1, so a program that never ran fails
  // the test.
  int status = -1;
  std::string errors;
};

// The program, copied into dir so that its diary would go there, run with environment.
ProgramRun RunProgram(const TempDir& dir, const std::vector<std::string>& environment) {
  const std::string program = dir / "Zelvo";
  std::filesystem::copy_file(ZELVO_PROGRAM, program);
  std::vector<char*> env;
  // The pointers refer to the caller's strings, which must outlive the spawn; posix_spawn finds
  // the end of the list by the null added after them.
  for (const std::string& variable : environment)
    env.push_back(const_cast<char*>(variable.c_str()));
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, (dir / "errors").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t child = 0;
  ProgramRun run;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, env.data()) == 0) {
    ::waitpid(child, &run.status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.errors = ReadBytes(dir / "errors").value_or("");
  // The test lists the directory afterwards, so whatever is left in it was written by the program.
  std::filesystem::remove(dir / "errors");
  std::filesystem::remove(program);
  return run;
}

TEST(NoDisplayTest, SaysSoInOneLineAndWritesNothing) {
  const std::string path = "PATH=" + std::string(std::getenv("PATH"));
  const struct {
    const char* name;
    std::vector<std::string> environment;
  } cases[] = {
      {"no display at all", {path, "HOME=/nonexistent"}},
      {"X11 asked for, none there", {path, "QT_QPA_PLATFORM=xcb", "DISPLAY=:97"}},
      {"Wayland asked for, none there",
       {path, "QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR=/tmp"}},
      {"a platform that does not exist", {path, "QT_QPA_PLATFORM=nosuch"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const ProgramRun run = RunProgram(dir, c.environment);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
    EXPECT_EQ(run.errors, std::string(kNoDisplayMessage) + "\n");
    EXPECT_EQ(ListDirectory(dir.path()), "");  // no diary
  }
}

}  // namespace
}  // namespace zelvo::ui
