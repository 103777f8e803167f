// Rollback copies that outlive their save on the real disk, where other users and other
// names of the diary save meanwhile: no saved minute is ever undone by an old copy, and
// no user's leftover stops another user's saves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/day_total.h"
#include "platform/profile_file.h"
#include "platform/profile_ini_file.h"
#include "platform/rollback_copy.h"
#include "support/diary_run.h"
#include "support/fault_env.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zelvo {
namespace {

using testing::DiaryRun;
using testing::FaultEnv;
using testing::ListDirectory;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr TDate kToday{2026, 12, 18};
const SectionFormatRules kJapanese{"", {"yyyy/MM/dd", "/"}, {}};
constexpr char kDiary[] = "[2026/09/01]\r\n01=5\r\n[2026/12/01]\r\n18=40\r\n";

int32_t Today(const std::string& path) {
  return std::stoi(profile::ReadString(*ReadBytes(path), "2026/12/01", "18").value_or("0"));
}

void Add(Env& env, const std::string& path, int minutes) {
  ProfileIniFile diary(env, path);
  SaveDayTotal(diary, kJapanese, kToday, kToday,
               [minutes](int32_t stored) { return stored + minutes; });
}

// A save that dies at the nth call of the kind named, leaving what it left; a write is
// cut in its middle.
void AddCutAt(const std::string& call, int nth, const std::string& path, int minutes) {
  FaultEnv env(PosixEnv());
  env.ArmOn(call, call == "write" ? FaultEnv::Fault::kPowerOffMidWrite : FaultEnv::Fault::kPowerOff,
            nth);
  try {
    Add(env, path, minutes);
  } catch (const testing::PowerOff&) {
  }
}

// What the window shows for today, as start-up reads it.
int32_t Shown(const std::string& path) {
  DiaryRun run(kToday, path, PosixEnv(), {"yyyy/MM/dd", "/"}, Env::LockWait::kNone);
  run.form.Logic.FormCreate();
  return std::stoi(run.form.gd1.Cell(18, 1));
}

// Users with no entry in the password database, as containers often run: no home
// either, unless given one.
constexpr uid_t kA = 4242424;
constexpr uid_t kB = 4242425;

// A's save is cut short after its rewrite, its copy in A's own state folder, which B
// cannot see; B adds 20 in two saves; A's next start must not put A's old bytes back.
TEST(StaleCopyTest, TwoUsersOnOneDiaryInAFolderNeitherCanWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to be two users";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);  // root's: read-only to both
  TempDir state_a;
  TempDir state_b;
  ::chown(state_a.path().c_str(), kA, kA);
  ::chown(state_b.path().c_str(), kB, kB);
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, kDiary);
  ::chmod(path.c_str(), 0666);
  const auto as = [&](uid_t user, const TempDir& state, const std::function<int()>& body) {
    return testing::RunAs(user, user, [&] {
      ::setenv("XDG_STATE_HOME", state.path().c_str(), 1);
      return body();
    });
  };
  ASSERT_EQ(as(kA, state_a, [&] { return AddCutAt("remove", 1, path, 5), 0; }), 0);
  ASSERT_EQ(Today(path), 45);
  ASSERT_EQ(
      as(kB, state_b, [&] { return Add(PosixEnv(), path, 10), Add(PosixEnv(), path, 10), 0; }), 0);
  ASSERT_EQ(Today(path), 65);
  EXPECT_EQ(as(kA, state_a, [&] { return Shown(path); }), 65);
  EXPECT_EQ(Today(path), 65);
  // A's copy is kept, named for what it is.
  EXPECT_NE(ListDirectory(state_a / "zelvo").find(".rollback.superseded"), std::string::npos);
}

// A save through one name is killed before its rewrite is done; the next save, through
// a name in another folder, must not build on the half-written file nor be undone by
// the copy later.
TEST(StaleCopyTest, TwoNamesInTwoFolders) {
  const struct {
    const char* name;
    bool state_folder;  // else the copy lies beside the first name, unseen by the other
    int32_t after;      // 40 and the other name's 10; the killed save's 15 may count
  } cases[] = {
      {"the copy in the state folder, where every name finds it", true, 50},
      {"no state folder: the copy beside the first name only", false, 65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.state_folder && ::geteuid() != 0) continue;  // needs a user without a home
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    TempDir state;
    const uid_t user = c.state_folder ? ::geteuid() : kA;
    for (const char* folder : {"a", "b"}) {
      std::filesystem::create_directory(dir / folder);
      ::chown((dir / folder).c_str(), user, user);
    }
    const std::string first = dir / "a/Zelvo.ini";
    const std::string second = dir / "b/Other.ini";
    WriteBytes(first, kDiary);
    ::chown(first.c_str(), user, user);
    std::filesystem::create_hard_link(first, second);
    const auto body = [&] {
      if (c.state_folder) {
        ::setenv("XDG_STATE_HOME", state.path().c_str(), 1);
      } else {
        ::unsetenv("XDG_STATE_HOME"), ::unsetenv("HOME");
      }
      AddCutAt("write", 2, first, 15);  // the diary's rewrite, after its copy's
      Add(PosixEnv(), second, 10);
      return Shown(first);
    };
    EXPECT_EQ(c.state_folder ? testing::RunInChild(body) : testing::RunAs(user, user, body),
              c.after);
    EXPECT_EQ(Today(first), c.after);
    EXPECT_EQ(Today(second), c.after);
  }
}

// Another user's leftovers in a folder with the sticky bit, which this user may not
// remove: reads and saves go on, and a file of the user's own that merely begins like a
// leftover stays.
TEST(StaleCopyTest, AnotherUsersLeftoversDoNotStopASave) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to be two users";
  constexpr uid_t kUser = 4242424;
  TempDir dir;
  ::chmod(dir.path().c_str(), 01777);
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, kDiary);
  ::chown(path.c_str(), kUser, kUser);
  WriteBytes(path + ".tmp", "half a save");  // root's
  struct stat st {};
  ::stat(path.c_str(), &st);
  WriteBytes(path + ".rollback",
             EncodeRollback({path, st.st_dev, st.st_ino, kDiary, "[2026/12/01]\r\n18=41\r\n"}));
  const int result = testing::RunAs(kUser, kUser, [&] {
    WriteBytes(path + ".tmp_notes.txt", "the user's own");
    if (Shown(path) != 40) return 1;
    Add(PosixEnv(), path, 15);
    return 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Today(path), 55);
  EXPECT_EQ(ListDirectory(dir.path()),
            "Zelvo.ini Zelvo.ini.rollback Zelvo.ini.tmp Zelvo.ini.tmp_notes.txt");
}

}  // namespace
}  // namespace zelvo
