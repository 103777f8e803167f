// The diary file on the real disk: concurrent savers, files that are not what they seem,
// failing file systems, killed saves and saves that must keep what the file is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "platform/file_replace.h"
#include "platform/profile_file.h"
#include "platform/profile_ini_file.h"
#include "support/diary_run.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zelvo {
namespace {

using testing::DiaryRun;
using testing::ListDirectory;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr char kOldDiary[] = "[2026/12/01]\r\n01=5\r\n18=20\r\n";
constexpr TDate kToday{2026, 12, 18};

// Waits for every child and tells whether all ended with status 0.
bool AllSucceeded(const std::vector<pid_t>& children) {
  bool ok = true;
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return ok;
}

TEST(DiaryConcurrencyTest, SaversInSeveralProcessesLoseNoKey) {
  constexpr int kProcesses = 6;
  constexpr int kWrites = 30;
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, kOldDiary);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ProfileIniFile ini(PosixEnv(), path);
      for (int w = 0; w < kWrites; ++w) {
        // A key of its own in a shared section, then again in a section of its own.
        const std::string key = "p" + std::to_string(p) + "k" + std::to_string(w % 10);
        ini.WriteInteger(w % 2 ? "shared" : "own" + std::to_string(p), key, w);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  EXPECT_TRUE(AllSucceeded(children));
  const std::string text = *ReadBytes(path);
  for (int p = 0; p < kProcesses; ++p) {
    for (int w = kWrites - 10; w < kWrites; ++w) {  // each key's last write
      const std::string key = "p" + std::to_string(p) + "k" + std::to_string(w % 10);
      const std::string section = w % 2 ? "shared" : "own" + std::to_string(p);
      EXPECT_EQ(profile::ReadString(text, section, key), std::to_string(w)) << section << key;
    }
  }
  EXPECT_EQ(profile::ReadString(text, "2026/12/01", "18"), "20");
  EXPECT_EQ(ListDirectory(dir.path()), "Zelvo.ini");
}

// Every window has read today's 20 before any saves: the minutes of all of them count.
TEST(DiaryConcurrencyTest, WindowsOpenTogetherAddUpTheirMinutes) {
  constexpr int kWindows = 8;
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, kOldDiary);
  int started[2];
  int go[2];
  ASSERT_EQ(::pipe(started), 0);
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> children;
  for (int w = 0; w < kWindows; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DiaryRun run(kToday, path);
      run.form.Logic.FormCreate();
      run.form.SpinEdit1.Type("1");
      char byte = 0;
      if (::write(started[1], "s", 1) != 1 || ::read(go[0], &byte, 1) != 1) ::_exit(3);
      run.form.Logic.Button1Click();
      run.form.Logic.FormDestroy();
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (int w = 0; w < kWindows; ++w) {
    char byte = 0;
    ASSERT_EQ(::read(started[0], &byte, 1), 1);
  }
  ASSERT_EQ(::write(go[1], std::string(kWindows, 'g').data(), kWindows), kWindows);
  EXPECT_TRUE(AllSucceeded(children));
  EXPECT_EQ(profile::ReadString(*ReadBytes(path), "2026/12/01", "18"),
            std::to_string(20 + kWindows));
  for (const int fd : {started[0], started[1], go[0], go[1]}) ::close(fd);
}

struct UnreadableCase {
  const char* name;
  // Prepares the directory and returns the diary path.
  std::function<std::string(const TempDir&)> prepare;
  bool unprivileged = false;  // as "nobody" when root, for permission bits to count
};

TEST(DiaryStartupTest, ADiaryThatCannotBeReadIsReportedWithoutWaiting) {
  const UnreadableCase cases[] = {
      {"no permission",
       [](const TempDir& dir) {
         WriteBytes(dir / "Zelvo.ini", kOldDiary);
         ::chmod((dir / "Zelvo.ini").c_str(), 0);
         return dir / "Zelvo.ini";
       },
       true},
      {"FIFO",
       [](const TempDir& dir) {
         ::mkfifo((dir / "Zelvo.ini").c_str(), 0666);
         return dir / "Zelvo.ini";
       }},
      {"directory",
       [](const TempDir& dir) {
         std::filesystem::create_directory(dir / "Zelvo.ini");
         return dir / "Zelvo.ini";
       }},
      {"endless device",
       [](const TempDir& dir) {
         std::filesystem::create_symlink("/dev/zero", dir / "Zelvo.ini");
         return dir / "Zelvo.ini";
       }},
      {"link loop",
       [](const TempDir& dir) {
         std::filesystem::create_symlink("Other.ini", dir / "Zelvo.ini");
         std::filesystem::create_symlink("Zelvo.ini", dir / "Other.ini");
         return dir / "Zelvo.ini";
       }},
      {"a byte over the largest diary that is read, sparse",
       [](const TempDir& dir) {
         WriteBytes(dir / "Zelvo.ini", kOldDiary);
         std::filesystem::resize_file(dir / "Zelvo.ini", (uintmax_t{64} << 20) + 1);
         return dir / "Zelvo.ini";
       }},
      {"100 GB sparse file",
       [](const TempDir& dir) {
         WriteBytes(dir / "Zelvo.ini", kOldDiary);
         std::filesystem::resize_file(dir / "Zelvo.ini", uintmax_t{100} << 30);
         return dir / "Zelvo.ini";
       }},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    const std::string path = c.prepare(dir);
    const auto start = [&] {
      ::alarm(20);  // a blocking open would hang here; the alarm ends the child instead
      DiaryRun run(kToday, path);
      try {
        run.form.Logic.FormCreate();
      } catch (const DiaryReadError& error) {
        // The window opens complete, every day at 0.
        const bool complete = run.form.gd1.Cell(18, 1) == "0" && run.form.Label2.Caption() == "0";
        return error.what() == path + " を読み込めません" && complete ? 0 : 2;
      }
      return 1;
    };
    EXPECT_EQ(c.unprivileged ? testing::RunUnprivileged(start) : testing::RunInChild(start), 0);
  }
}

struct FaultCase {
  const char* name;
  // Prepares the directory and returns the diary path to save to.
  std::function<std::string(const TempDir&)> prepare;
  bool unprivileged = false;  // as "nobody" when root, for permission bits to count
  rlim_t file_size_limit = RLIM_INFINITY;
};

TEST(DiaryFaultTest, FailedSavesRaiseTheErrorAndKeepTheOldFile) {
  const auto diary_in = [](const TempDir& dir) {
    WriteBytes(dir / "Zelvo.ini", kOldDiary);
    return dir / "Zelvo.ini";
  };
  const FaultCase cases[] = {
      {"full file system", diary_in, false, 8},
      {"read-only file",
       [&](const TempDir& dir) {
         const std::string path = diary_in(dir);
         ::chmod(dir.path().c_str(), 0777);  // only the file forbids the write
         ::chmod(path.c_str(), 0444);
         return path;
       },
       true},
      {"a file the user can write but not read",
       [&](const TempDir& dir) {
         const std::string path = diary_in(dir);
         ::chmod(dir.path().c_str(), 0777);
         ::chmod(path.c_str(), 0222);  // a save must not replace what it could not read
         return path;
       },
       true},
      {"a folder and a file the user cannot write",
       [&](const TempDir& dir) {
         const std::string path = diary_in(dir);
         ::chmod(path.c_str(), 0444);
         ::chmod(dir.path().c_str(), 0555);
         return path;
       },
       true},
      {"path is a directory",
       [](const TempDir& dir) {
         std::filesystem::create_directory(dir / "Zelvo.ini");
         return dir / "Zelvo.ini";
       }},
      {"FIFO",
       [](const TempDir& dir) {
         ::mkfifo((dir / "Zelvo.ini").c_str(), 0666);
         return dir / "Zelvo.ini";
       }},
      {"dangling symbolic link",
       [](const TempDir& dir) {
         std::filesystem::create_symlink("gone.ini", dir / "Zelvo.ini");
         return dir / "Zelvo.ini";
       }},
      {"missing directory", [](const TempDir& dir) { return dir / "gone/Zelvo.ini"; }},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = c.prepare(dir);
    const bool regular = std::filesystem::is_regular_file(path);
    const std::optional<std::string> before = regular ? ReadBytes(path) : std::nullopt;
    const std::string listing = ListDirectory(dir.path());
    const auto save = [&] {
      ::alarm(20);
      if (c.file_size_limit != RLIM_INFINITY) {
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails as on a full disk
        const rlimit limit{c.file_size_limit, c.file_size_limit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      try {
        ProfileIniFile(PosixEnv(), path).WriteInteger("2026/12/01", "18", 35);
      } catch (const DiaryWriteError& error) {
        return error.what() == path + " に書き込めません" ? 0 : 2;
      }
      return 1;
    };
    const int result = c.unprivileged ? testing::RunUnprivileged(save) : testing::RunInChild(save);
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(result, 0);
    if (regular) {
      EXPECT_EQ(ReadBytes(path), before);
    }
    EXPECT_EQ(ListDirectory(dir.path()), listing);
  }
}

// A little-endian POSIX ACL as the kernel stores it in system.posix_acl_access: owner
// rw, one named user r, owning group r, mask r, others nothing.
std::string AclWithNamedUser(uint32_t uid) {
  std::string acl;
  const auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) acl += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(2, 4);  // version
  const uint32_t none = 0xFFFFFFFF;
  for (const auto& [tag, perm, id] : std::vector<std::array<uint32_t, 3>>{
           {0x01, 6, none}, {0x02, 4, uid}, {0x04, 4, none}, {0x10, 4, none}, {0x20, 0, none}}) {
    put(tag, 2), put(perm, 2), put(id, 4);
  }
  return acl;
}

std::string Xattr(const std::string& path, const char* name) {
  char value[256];
  const ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
  return n < 0 ? "(none)" : std::string(value, static_cast<size_t>(n));
}

struct Identity {
  uid_t owner;
  gid_t group;
  mode_t mode;
  std::string note;  // user.note
  std::string acl;   // system.posix_acl_access
  friend bool operator==(const Identity&, const Identity&) = default;
};

Identity IdentityOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return {st.st_uid, st.st_gid, st.st_mode & 07777, Xattr(path, "user.note"),
          Xattr(path, "system.posix_acl_access")};
}

struct KeepCase {
  const char* name;
  std::function<std::string(const TempDir&)> prepare;  // returns the diary path
  bool needs_root;
  bool unprivileged;            // saved as "nobody" when root
  std::vector<gid_t> groups{};  // nobody's further groups then
  const char* other_name = "";  // a second name of the diary, if any
};

TEST(DiarySaveTest, ASaveKeepsWhatTheFileIs) {
  const bool root = ::geteuid() == 0;
  const auto diary_in = [](const TempDir& dir) {
    WriteBytes(dir / "Zelvo.ini", kOldDiary);
    return dir / "Zelvo.ini";
  };
  const KeepCase cases[] = {
      {"another user's file with an ACL and an attribute, saved by root",
       [&](const TempDir& dir) {
         const std::string path = diary_in(dir);
         ::chown(path.c_str(), testing::NobodyUid(), testing::NobodyGid());
         const std::string acl = AclWithNamedUser(1000);
         if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
             ::setxattr(path.c_str(), "user.note", "kept", 4, 0) != 0) {
           return std::string();  // no ACLs or attributes on this file system
         }
         return path;
       },
       true, false},
      {"a file of the user's other group",
       [&](const TempDir& dir) {
         const std::string path = diary_in(dir);
         ::chown(path.c_str(), testing::NobodyUid(), 100);
         ::chmod(path.c_str(), 0660);
         ::chmod(dir.path().c_str(), 0777);
         return path;
       },
       true,
       true,
       {100}},
      {"a file with a second name",
       [&](const TempDir& dir) {
         const std::string path = diary_in(dir);
         std::filesystem::create_hard_link(path, dir / "Second.ini");
         return path;
       },
       false,
       false,
       {},
       "Second.ini"},
      {"a folder the user cannot write and a file they can",
       [&](const TempDir& dir) {
         const std::string path = diary_in(dir);
         if (::geteuid() == 0) ::chown(path.c_str(), testing::NobodyUid(), testing::NobodyGid());
         ::chmod(dir.path().c_str(), 0555);
         return path;
       },
       false, true},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_root && !root) continue;
    TempDir dir;
    TempDir state;
    ::chmod(state.path().c_str(), 0777);
    const std::string path = c.prepare(dir);
    if (path.empty()) {
      ADD_FAILURE() << "this file system holds no ACLs or extended attributes";
      continue;
    }
    const Identity before = IdentityOf(path);
    const std::string listing = ListDirectory(dir.path());
    const auto save = [&] {
      ::setenv("XDG_STATE_HOME", state.path().c_str(), 1);  // for a rollback copy
      DiaryRun run(kToday, path);
      run.form.Logic.FormCreate();
      run.form.SpinEdit1.Type("15");
      run.form.Logic.Button1Click();
      try {
        run.form.Logic.FormDestroy();
      } catch (const DiaryWriteError&) {
        return 1;
      }
      return 0;
    };
    EXPECT_EQ(c.unprivileged ? testing::RunUnprivileged(save, c.groups) : testing::RunInChild(save),
              0);
    ::chmod(dir.path().c_str(), 0755);
    const std::string expected = "[2026/12/01]\r\n01=5\r\n18=35\r\n";
    EXPECT_EQ(ReadBytes(path), expected);
    if (*c.other_name) {
      EXPECT_EQ(ReadBytes(dir / c.other_name), expected);
    }
    EXPECT_EQ(IdentityOf(path), before);
    EXPECT_EQ(ListDirectory(dir.path()), listing);
    EXPECT_EQ(ListDirectory(state.path()), std::filesystem::exists(state / "zelvo") ? "zelvo" : "");
    if (std::filesystem::exists(state / "zelvo")) {
      EXPECT_EQ(ListDirectory(state / "zelvo"), "");  // no rollback copy left
    }
  }
}

struct CrashRoute {
  const char* name;
  const char* second_name;  // a hard link makes every save rewrite in place
};

// Kills a process in the middle of saving, again and again: once the next lock has
// recovered it, the diary is always the complete old or the complete new file, and
// nothing the killed save made is left.
TEST(DiaryCrashTest, AKilledSaveLeavesTheOldOrTheNewFile) {
  constexpr int kKills = 120;
  // Large enough that writing it takes a while, so the kills land at every step.
  const std::string a = "[a]\r\n" + std::string(300000, ';') + "\r\nk=1\r\n";
  const std::string b = "[b]\r\n" + std::string(200000, ';') + "\r\nk=2\r\n";
  for (const CrashRoute route : {CrashRoute{"rename", ""}, CrashRoute{"in place", "Second.ini"}}) {
    SCOPED_TRACE(route.name);
    TempDir dir;
    TempDir state;  // where a linked file's rollback copy goes
    ::setenv("XDG_STATE_HOME", state.path().c_str(), 1);
    const std::string path = dir / "Zelvo.ini";
    WriteBytes(path, a);
    if (*route.second_name) std::filesystem::create_hard_link(path, dir / route.second_name);
    const std::string clean = ListDirectory(dir.path());
    const auto copies = [&] {
      return std::filesystem::exists(state / "zelvo") ? ListDirectory(state / "zelvo") : "";
    };
    std::mt19937 random(20261218);
    int interrupted = 0;  // kills that landed inside a save, leaving something behind
    for (int i = 0; i < kKills; ++i) {
      int saving[2];
      ASSERT_EQ(::pipe(saving), 0);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        for (int n = 0;; ++n) {
          const auto lock = LockAndRecover(PosixEnv(), path);
          if (n == 0 && ::write(saving[1], "s", 1) != 1) ::_exit(3);
          ReplaceContents(PosixEnv(), path, n % 2 ? a : b);
        }
      }
      // Event: the child has begun saving, however long a loaded machine took to start
      // it; then a random moment in its run of saves.
      char byte = 0;
      ASSERT_EQ(::read(saving[0], &byte, 1), 1);
      ::close(saving[0]);
      ::close(saving[1]);
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      interrupted += ListDirectory(dir.path()) != clean || !copies().empty();
      LockAndRecover(PosixEnv(), path);
      const std::string now = *ReadBytes(path);
      ASSERT_TRUE(now == a || now == b) << "kill " << i << ": " << now.size() << " bytes";
      if (*route.second_name) {
        ASSERT_EQ(ReadBytes(dir / route.second_name), now);
      }
      ASSERT_EQ(ListDirectory(dir.path()), clean);
      ASSERT_EQ(copies(), "");
    }
    ::unsetenv("XDG_STATE_HOME");
    RecordProperty(std::string("interrupted_saves_") + (*route.second_name ? "in_place" : "rename"),
                   interrupted);
    EXPECT_GT(interrupted, 0);
  }
}

}  // namespace
}  // namespace zelvo
