// The diary file under concurrent savers, failing file systems and killed saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zelvo {
namespace {

using testing::ListDirectory;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr char kOldDiary[] = "[2026/12/01]\r\n01=5\r\n18=20\r\n";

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
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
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
      {"read-only directory",
       [&](const TempDir& dir) {
         const std::string path = diary_in(dir);
         ::chmod(dir.path().c_str(), 0555);
         return path;
       },
       true},
      {"path is a directory",
       [](const TempDir& dir) {
         std::filesystem::create_directory(dir / "Zelvo.ini");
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
    const std::optional<std::string> before = ReadBytes(path);
    const std::string listing = ListDirectory(dir.path());
    const auto save = [&] {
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
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(ListDirectory(dir.path()), listing);
  }
}

// Kills a process in the middle of saving, again and again: the diary is always the
// complete old or the complete new file, and the next save clears what the killed one
// left behind.
TEST(DiaryCrashTest, AKilledSaveLeavesTheOldOrTheNewFile) {
  constexpr int kKills = 120;
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  // Large enough that writing it takes a while, so the kills land at every step.
  const std::string a = "[a]\r\n" + std::string(300000, ';') + "\r\nk=1\r\n";
  const std::string b = "[b]\r\n" + std::string(200000, ';') + "\r\nk=2\r\n";
  WriteBytes(path, a);
  std::mt19937 random(20261218);
  int interrupted = 0;  // kills that landed inside a save, leaving its temporary file
  for (int i = 0; i < kKills; ++i) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int n = 0;; ++n) {
        const auto lock = LockAndRecover(PosixEnv(), path);
        ReplaceContents(PosixEnv(), path, n % 2 ? a : b);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string now = *ReadBytes(path);
    ASSERT_TRUE(now == a || now == b) << "kill " << i << ": " << now.size() << " bytes";
    interrupted += ListDirectory(dir.path()) != "Zelvo.ini";
  }
  RecordProperty("interrupted_saves", interrupted);
  EXPECT_GT(interrupted, 0);
  ProfileIniFile(PosixEnv(), path).WriteInteger("c", "k", 3);
  EXPECT_EQ(ListDirectory(dir.path()), "Zelvo.ini");
}

}  // namespace
}  // namespace zelvo
