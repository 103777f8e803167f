// The diary's save lock on the real disk: one lock for every name of the file, one wait
// at most, and a window that opens without waiting.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/day_total.h"
#include "platform/file_replace.h"
#include "platform/profile_file.h"
#include "platform/profile_ini_file.h"
#include "support/diary_run.h"
#include "support/fault_env.h"
#include "support/lock_holder.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zelvo {
namespace {

using testing::DiaryRun;
using testing::FaultEnv;
using testing::LockHolder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr char kDiary[] = "[2026/12/01]\r\n01=5\r\n18=20\r\n";
constexpr TDate kToday{2026, 12, 18};
const SectionFormatRules kJapanese{"", {"yyyy/MM/dd", "/"}, {}};

int32_t Today(const std::string& path) {
  return std::stoi(profile::ReadString(*ReadBytes(path), "2026/12/01", "18").value_or("0"));
}

void Add(Env& env, const std::string& path, int minutes) {
  ProfileIniFile diary(env, path);
  SaveDayTotal(diary, kJapanese, kToday, kToday,
               [minutes](int32_t stored) { return stored + minutes; });
}

// Every name of the file takes the same lock, so no save is lost between them: here two
// names in two folders, each save rewriting in place behind a copy in the state folder.
TEST(DiaryLockTest, SavesThroughTwoNamesInTwoFoldersAddUp) {
  constexpr int kProcesses = 8;
  constexpr int kSaves = 10;
  TempDir dir;
  TempDir state;
  std::filesystem::create_directory(dir / "a");
  std::filesystem::create_directory(dir / "b");
  const std::string names[] = {dir / "a/Zelvo.ini", dir / "b/Other.ini"};
  WriteBytes(names[0], kDiary);
  std::filesystem::create_hard_link(names[0], names[1]);
  ::setenv("XDG_STATE_HOME", state.path().c_str(), 1);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int s = 0; s < kSaves; ++s) Add(PosixEnv(), names[(p + s) % 2], 1);
      ::_exit(0);
    }
    children.push_back(child);
  }
  ::unsetenv("XDG_STATE_HOME");
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(Today(names[0]), 20 + kProcesses * kSaves);
  EXPECT_EQ(std::filesystem::hard_link_count(names[0]), 2u);
}

// One wait, then the truth: nothing is read for the save, nothing written.
TEST(DiaryLockTest, ALockHeldPastTheLimitFailsTheSaveAfterOneWaitAndWritesNothing) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, kDiary);
  const std::unique_ptr<Env> impatient = NewPosixEnv(std::chrono::milliseconds{300});
  {
    const LockHolder holder(path);
    FaultEnv counting(*impatient);
    EXPECT_THROW(Add(counting, path, 15), DiaryWriteError);
    EXPECT_EQ(counting.lock_waits(), 1);
    EXPECT_THROW(ProfileIniFile(*impatient, path).ReadInteger("2026/12/01", "18", 0),
                 DiaryReadError);
    EXPECT_EQ(ReadBytes(path), kDiary);
  }
  Add(*impatient, path, 15);  // free again
  EXPECT_EQ(Today(path), 35);
}

// The window opens at once with the stored figures, which may be those of a save in
// progress; only its own save waits, and fails with the write message.
TEST(DiaryLockTest, TheWindowOpensUnderAHeldLockAndOnlyItsSaveWaits) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, kDiary);
  const std::unique_ptr<Env> impatient = NewPosixEnv(std::chrono::milliseconds{300});
  const LockHolder holder(path);
  FaultEnv counting(*impatient);
  DiaryRun run(kToday, path, counting, {"yyyy/MM/dd", "/"}, Env::LockWait::kNone);
  run.form.Logic.FormCreate();
  EXPECT_EQ(run.form.gd1.Cell(18, 1), "20");
  EXPECT_EQ(counting.lock_waits(), 0);
  run.form.SpinEdit1.SetText("15");
  EXPECT_THROW(run.form.Logic.Button1Click(), DiaryWriteError);
  EXPECT_EQ(counting.lock_waits(), 1);
  EXPECT_FALSE(run.form.Self.Closed());
  EXPECT_EQ(ReadBytes(path), kDiary);
}

struct NoStateCase {
  const char* name;
  bool writable_folder;
  std::function<void(const TempDir& home)> environment;  // in the child, as the user
  bool saved;  // else the save fails: a folder it cannot write needs a rollback copy
};

// Only a save that rewrites in place needs the state folder: reads, and saves that
// replace the file by a rename, work without one.
TEST(DiaryLockTest, NoStateFolderIsNeededButToRewriteInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to be a user without a home";
  const auto no_home = [](const TempDir&) {
    ::unsetenv("HOME");
    ::unsetenv("XDG_STATE_HOME");
  };
  const auto home_read_only = [](const TempDir& home) {
    ::setenv("HOME", home.path().c_str(), 1);
    ::unsetenv("XDG_STATE_HOME");
  };
  const NoStateCase cases[] = {
      {"no home, a folder the user can write", true, no_home, true},
      {"no home, a folder the user cannot write", false, no_home, false},
      {"a home the user cannot write, a folder they cannot write", false, home_read_only, false},
      {"a home the user cannot write, a folder they can", true, home_read_only, true},
  };
  // A user with no entry in the password database, as containers often run.
  constexpr uid_t kUser = 4242424;
  for (const NoStateCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    TempDir home;  // root's, so the user cannot write it
    const std::string path = dir / "Zelvo.ini";
    WriteBytes(path, kDiary);
    ::chown(path.c_str(), kUser, kUser);
    ::chmod(dir.path().c_str(), 0755);
    if (c.writable_folder) ::chown(dir.path().c_str(), kUser, kUser);
    const int result = testing::RunAs(kUser, kUser, [&] {
      c.environment(home);
      DiaryRun run(kToday, path, PosixEnv(), {"yyyy/MM/dd", "/"}, Env::LockWait::kNone);
      try {
        run.form.Logic.FormCreate();
      } catch (const DiaryReadError&) {
        return 1;
      }
      if (run.form.gd1.Cell(18, 1) != "20") return 2;
      run.form.SpinEdit1.SetText("15");
      try {
        run.form.Logic.Button1Click();
      } catch (const DiaryWriteError&) {
        return 10;
      }
      return 0;
    });
    EXPECT_EQ(result, c.saved ? 0 : 10);
    EXPECT_EQ(Today(path), c.saved ? 35 : 20);
    EXPECT_EQ(testing::ListDirectory(dir.path()), "Zelvo.ini");
    EXPECT_EQ(testing::ListDirectory(home.path()), "");  // no state folder was made
  }
}

}  // namespace
}  // namespace zelvo
