// The real file-system code makes a save durable: this program puts its own fsync,
// rename, unlink, ftruncate and mkdir in front of the C library's, records each call
// with the file it names, and can make any of them fail.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/day_total.h"
#include "platform/file_replace.h"
#include "platform/profile_ini_file.h"
#include "support/temp_dir.h"

namespace {

bool recording = false;
std::vector<std::string> calls;
int fail_at = -1;                                 // the call that fails with EIO, counted from 0
std::function<void(const std::string&)> on_call;  // sees each call before it is made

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
  if (on_call) on_call(call);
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

int mkdir(const char* path, mode_t mode) {
  if (Record("mkdir " + Name(path))) return errno = EIO, -1;
  return Real<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

}  // extern "C"

namespace zelvo {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr char kOld[] = "[2026/09/01]\r\n01=5\r\n[2026/12/01]\r\n18=20\r\n";
// With September, which the save erases, kept in the history.
constexpr char kNew[] = "[2026/12/01]\r\n18=35\r\n[Zelvo history 2026]\r\n2026-09-01=5\r\n";
constexpr TDate kToday{2026, 12, 18};

struct Route {
  const char* name;
  bool second_name;  // a hard link: the save rewrites in place, its copy in the state folder
  // In this order; "{id}" stands for the diary's device and inode, which name its copy.
  std::vector<std::string> calls;
};

const Route kRoutes[] = {
    {"rename", false, {"fsync Zelvo.ini.tmp", "rename Zelvo.ini.tmp Zelvo.ini", "fsync diary"}},
    {"in place",
     true,
     {"mkdir zelvo", "fsync state", "fsync {id}.tmp", "rename {id}.tmp {id}.rollback",
      "fsync zelvo", "ftruncate Zelvo.ini", "fsync Zelvo.ini", "unlink {id}.rollback",
      "fsync zelvo"}},
};

// The window's OK after 15 minutes were entered.
void Save(const std::string& path) {
  ProfileIniFile diary(PosixEnv(), path);
  SaveDayTotal(diary, {"", {"yyyy/MM/dd", "/"}, {}}, kToday, kToday,
               [](int32_t stored) { return stored + 15; });
}

// The diary in a folder of its own, and the user's state folder, not yet made.
struct Diary {
  explicit Diary(const Route& route, mode_t mode = 0644) {
    std::filesystem::create_directory(dir / "diary");
    std::filesystem::create_directory(dir / "state");
    WriteBytes(path, kOld);
    ::chmod(path.c_str(), mode);
    if (route.second_name) std::filesystem::create_hard_link(path, dir / "diary/Second.ini");
    ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
  }
  ~Diary() { ::unsetenv("XDG_STATE_HOME"); }

  // The route's calls, with the names they give this diary's copy.
  std::vector<std::string> Calls(const Route& route) const {
    struct stat st {};
    ::stat(path.c_str(), &st);
    const std::string id = std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino);
    std::vector<std::string> out = route.calls;
    for (std::string& call : out) {
      for (size_t at; (at = call.find("{id}")) != std::string::npos;) call.replace(at, 4, id);
    }
    return out;
  }

  TempDir dir;
  const std::string path = dir / "diary/Zelvo.ini";
};

TEST(DurabilityTest, ASaveSyncsTheNewContentsAndThenTheirFolder) {
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(route.name);
    Diary diary(route);
    calls.clear();
    recording = true;
    Save(diary.path);
    recording = false;
    EXPECT_EQ(calls, diary.Calls(route));
    EXPECT_EQ(ReadBytes(diary.path), kNew);
  }
}

// The copy of a private diary, on disk from the moment its old bytes are, is private too.
TEST(DurabilityTest, TheRollbackCopyOfAPrivateDiaryIsPrivate) {
  const Route& in_place = kRoutes[1];
  Diary diary(in_place, 0600);
  std::vector<std::string> modes;
  on_call = [&](const std::string&) {  // at each step, whatever the state folder holds
    if (!std::filesystem::exists(diary.dir / "state/zelvo")) return;
    for (const auto& entry : std::filesystem::directory_iterator(diary.dir / "state/zelvo")) {
      struct stat st {};
      ::stat(entry.path().c_str(), &st);
      char mode[8];
      std::snprintf(mode, sizeof mode, "%03o", st.st_mode & 0777);
      modes.push_back(entry.path().filename().string() + " " + mode);
    }
  };
  calls.clear();
  recording = true;
  Save(diary.path);
  recording = false;
  on_call = nullptr;
  ASSERT_FALSE(modes.empty());
  for (const std::string& mode : modes) EXPECT_EQ(mode.substr(mode.size() - 3), "600") << mode;
}

TEST(DurabilityTest, ASaveThatFailsAtAnyCallLeavesTheOldOrTheNewFile) {
  for (const Route& route : kRoutes) {
    for (int call = 0; call < static_cast<int>(route.calls.size()); ++call) {
      SCOPED_TRACE(std::string(route.name) + ": " + route.calls[call] + " fails");
      Diary diary(route);
      std::filesystem::remove_all(diary.dir / "state/zelvo");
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
