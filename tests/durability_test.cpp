// The real file-system code makes a save durable: this program puts its own fsync,
// rename, unlink and ftruncate in front of the C library's, records each call with the
// file it names, and can make any of them fail.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/day_total.h"
#include "platform/file_replace.h"
#include "platform/profile_ini_file.h"
#include "support/temp_dir.h"

namespace {

bool recording = false;
std::vector<std::string> calls;
int fail_at = -1;  // the call that fails with EIO, counted from 0

std::string PathOf(int fd) {
  char path[PATH_MAX];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
  return n < 0
             ? "?"
             : std::filesystem::path(std::string(path, static_cast<size_t>(n))).filename().string();
}

std::string Name(const char* path) { return std::filesystem::path(path).filename().string(); }

// Records the call; true when it is to fail.
bool Record(const std::string& call) {
  if (!recording) return false;
  calls.push_back(call);
  return static_cast<int>(calls.size()) - 1 == fail_at;
}

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int fsync(int fd) {
  if (Record("fsync " + PathOf(fd))) return errno = EIO, -1;
  return Real<int (*)(int)>("fsync")(fd);
}

int rename(const char* from, const char* to) {
  if (Record("rename " + Name(from) + " " + Name(to))) return errno = EIO, -1;
  return Real<int (*)(const char*, const char*)>("rename")(from, to);
}

int unlink(const char* path) {
  if (Record("unlink " + Name(path))) return errno = EIO, -1;
  return Real<int (*)(const char*)>("unlink")(path);
}

int ftruncate(int fd, off_t length) {
  if (Record("ftruncate " + PathOf(fd))) return errno = EIO, -1;
  return Real<int (*)(int, off_t)>("ftruncate")(fd, length);
}

}  // extern "C"

namespace zelvo {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr char kOld[] = "[2026/09/01]\r\n01=5\r\n[2026/12/01]\r\n18=20\r\n";
constexpr char kNew[] = "[2026/12/01]\r\n18=35\r\n";

struct Route {
  const char* name;
  bool second_name;                // a hard link: the save rewrites in place
  std::vector<std::string> calls;  // in this order
};

const Route kRoutes[] = {
    {"rename", false, {"fsync Zelvo.ini.tmp", "rename Zelvo.ini.tmp Zelvo.ini", "fsync zelvo"}},
    {"in place",
     true,
     {"fsync Zelvo.ini.rollback", "fsync zelvo", "ftruncate Zelvo.ini", "fsync Zelvo.ini",
      "unlink Zelvo.ini.rollback", "fsync zelvo"}},
};

// The window's OK after 15 minutes were entered.
void Save(const std::string& path) {
  ProfileIniFile diary(PosixEnv(), path);
  SaveDayTotal(
      diary, "2026/12/01", "18", [](int32_t stored) { return stored + 15; }, "2026/09/01");
}

struct Diary {
  explicit Diary(const Route& route) {
    std::filesystem::create_directory(dir / "zelvo");
    WriteBytes(path, kOld);
    if (route.second_name) std::filesystem::create_hard_link(path, dir / "zelvo/Second.ini");
  }
  TempDir dir;
  const std::string path = dir / "zelvo/Zelvo.ini";
};

TEST(DurabilityTest, ASaveSyncsTheNewContentsAndThenTheirFolder) {
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(route.name);
    Diary diary(route);
    calls.clear();
    recording = true;
    Save(diary.path);
    recording = false;
    EXPECT_EQ(calls, route.calls);
    EXPECT_EQ(ReadBytes(diary.path), kNew);
  }
}

TEST(DurabilityTest, ASaveThatFailsAtAnyCallLeavesTheOldOrTheNewFile) {
  for (const Route& route : kRoutes) {
    for (int call = 0; call < static_cast<int>(route.calls.size()); ++call) {
      SCOPED_TRACE(std::string(route.name) + ": " + route.calls[call] + " fails");
      Diary diary(route);
      calls.clear();
      fail_at = call;
      recording = true;
      bool reported = false;
      try {
        Save(diary.path);
      } catch (const DiaryWriteError&) {
        reported = true;
      }
      recording = false;
      fail_at = -1;
      LockAndRecover(PosixEnv(), diary.path);
      // Never the old month erased without today's key.
      EXPECT_EQ(ReadBytes(diary.path), reported ? kOld : kNew);
    }
  }
}

}  // namespace
}  // namespace zelvo
