#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/env.h"
#include "platform/file_path.h"

// Written by hand rather than with QSaveFile: that one does not sync the directory after
// the rename, so a power cut could still bring back the old file, and it cannot rewrite
// a file in place.
namespace zelvo {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

[[noreturn]] void Fail(int code, const std::string& what) {
  errno = code;
  Fail(what);
}

// Closes the descriptor when the scope ends.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int Release() { return std::exchange(fd_, -1); }
  void Close(const std::string& what) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(what);
  }

 private:
  int fd_;
};

// A folder is named as one, for the reason it gives; anything else not a regular file
// is refused alike.
void CheckRegular(const std::string& path, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) Fail(EISDIR, path + " is a folder");
  if (!S_ISREG(st.st_mode)) Fail(EINVAL, path + " is not a regular file");
}

// Only a regular file of a sane size is read: a FIFO or device could block or never
// end, and a huge sparse file would exhaust memory.
void CheckReadable(const std::string& path, const struct stat& st, int64_t max_size) {
  CheckRegular(path, st);
  if (st.st_size > max_size) Fail(EFBIG, path + " is too large");
}

class PosixWritableFile final : public WritableFile {
 public:
  PosixWritableFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_.get(), bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail("write " + path_);
      }
      bytes.remove_prefix(static_cast<size_t>(n));
      written_ += n;
    }
  }
  void Truncate() override {
    if (::ftruncate(fd_.get(), written_) != 0) Fail("truncate " + path_);
  }
  void Sync() override {
    if (::fsync(fd_.get()) != 0) Fail("fsync " + path_);
  }
  void Close() override { fd_.Close("close " + path_); }

  int fd() const { return fd_.get(); }

 private:
  Fd fd_;
  std::string path_;
  off_t written_ = 0;
};

// The names list() writes, as listxattr(2) and flistxattr(2) do.
template <typename List>
std::vector<std::string> XattrNames(List list, const std::string& what) {
  for (;;) {
    const ssize_t size = list(nullptr, 0);
    if (size < 0) {
      if (errno == ENOTSUP) return {};
      Fail("list attributes of " + what);
    }
    std::string names(static_cast<size_t>(size), '\0');
    const ssize_t got = list(names.data(), names.size());
    if (got < 0 && errno == ERANGE) continue;  // grew in between
    if (got < 0) Fail("list attributes of " + what);
    std::vector<std::string> out;
    for (size_t at = 0; at < static_cast<size_t>(got);) {
      out.emplace_back(names.c_str() + at);
      at += out.back().size() + 1;
    }
    return out;
  }
}

// The attributes of from onto the open file: every one from holds, and none else, so
// that a default ACL the folder hands new files does not stay on it.
bool CopyAttributes(const std::string& from, int to) {
  const std::vector<std::string> names = XattrNames(
      [&](char* list, size_t size) { return ::listxattr(from.c_str(), list, size); }, from);
  const std::vector<std::string> inherited = XattrNames(
      [&](char* list, size_t size) { return ::flistxattr(to, list, size); }, "a new file");
  for (const std::string& name : inherited) {
    if (std::find(names.begin(), names.end(), name) == names.end() &&
        ::fremovexattr(to, name.c_str()) != 0) {
      return false;
    }
  }
  for (const std::string& name : names) {
    const ssize_t size = ::getxattr(from.c_str(), name.c_str(), nullptr, 0);
    if (size < 0) return false;  // one it cannot read would be lost
    std::string value(static_cast<size_t>(size), '\0');
    const ssize_t got = ::getxattr(from.c_str(), name.c_str(), value.data(), value.size());
    if (got < 0) return false;
    if (::fsetxattr(to, name.c_str(), value.data(), static_cast<size_t>(got), 0) != 0) {
      return false;
    }
  }
  return true;
}

using Clock = std::chrono::steady_clock;

// No deadline: one try only.
using Deadline = std::optional<Clock::time_point>;

// Takes flock on fd, trying until the deadline. False for EBADF: over NFS, flock takes
// a write lock, which needs a file open for writing.
bool FlockUntil(int fd, Deadline deadline, const std::string& what) {
  std::chrono::milliseconds pause{1};
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EBADF) return false;
    if (errno != EWOULDBLOCK) Fail("lock " + what);
    if (!deadline) Fail(EWOULDBLOCK, "lock " + what);
    const auto now = Clock::now();
    if (now >= *deadline) Fail(ETIMEDOUT, "lock " + what);
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, *deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds{50});
  }
  return true;
}

// An flock held on an open file or folder; the kernel drops it when its holder dies,
// so a crash never leaves it behind. (QLockFile would leave a lock file and judge a
// dead holder by its process id.)
class HeldLock final : public FileLock {
 public:
  explicit HeldLock(int fd) : fd_(fd) {}

 private:
  Fd fd_;
};

class NoLock final : public FileLock {};

// Opens a file or folder for its lock only, never blocking on a FIFO or a device.
int OpenForLock(const std::string& path, int flags) {
  return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

class PosixEnvImpl final : public Env {
 public:
  PosixEnvImpl(std::chrono::milliseconds lock_wait, std::string program)
      : lock_wait_(lock_wait), program_(std::move(program)) {}

  std::optional<std::string> ReadFileUpTo(const std::string& path, int64_t max_size) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return std::nullopt;
      Fail("stat " + path);
    }
    CheckReadable(path, st, max_size);
    // Not blocking: a FIFO put in the file's place after the check must not hang us.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat opened {};
    if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0) Fail("open " + path);
    CheckReadable(path, opened, max_size);
    std::string contents;
    contents.reserve(static_cast<size_t>(opened.st_size));
    char buffer[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail("read " + path);
      }
      contents.append(buffer, static_cast<size_t>(n));
      if (static_cast<int64_t>(contents.size()) > max_size) Fail(EFBIG, path + " grew");
    }
    return contents;
  }

  std::optional<FileInfo> Stat(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return std::nullopt;
      Fail("stat " + path);
    }
    FileInfo info;
    info.device = st.st_dev;
    info.inode = st.st_ino;
    info.mode = st.st_mode & 07777u;
    info.links = static_cast<uint32_t>(st.st_nlink);
    info.owner = st.st_uid;
    info.group = st.st_gid;
    info.size = st.st_size;
    info.regular = S_ISREG(st.st_mode);
    return info;
  }

  bool IsRegularFile(const std::string& path) override {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  std::string ResolveLinks(const std::string& path) override {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return path;
      Fail("lstat " + path);
    }
    if (!S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) Fail("resolve " + path);
    return resolved;
  }

  bool CanWrite(const std::string& path) override {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
  }

  std::vector<std::string> ListDirectory(const std::string& dir) override {
    DIR* stream = ::opendir(dir.c_str());
    if (stream == nullptr) Fail("list " + dir);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(stream);
    return names;
  }

  std::unique_ptr<WritableFile> CreateFile(const std::string& path, uint32_t mode) override {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) Fail("create " + path);
    return std::make_unique<PosixWritableFile>(fd, path);
  }

  std::unique_ptr<WritableFile> RewriteFile(const std::string& path) override {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) Fail("open " + path);
    auto file = std::make_unique<PosixWritableFile>(fd, path);
    struct stat st {};
    if (::fstat(fd, &st) != 0) Fail("stat " + path);
    CheckRegular(path, st);
    return file;
  }

  void RenameFile(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("rename " + from);
  }

  void RemoveFile(const std::string& path) override {
    if (::unlink(path.c_str()) != 0) Fail("remove " + path);
  }

  void SyncDirectory(const std::string& dir) override {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) Fail("open " + dir);
    if (::fsync(fd.get()) != 0) Fail("fsync " + dir);
    fd.Close("close " + dir);
  }

  bool CopyIdentity(const std::string& from, WritableFile& to) override {
    const int fd = dynamic_cast<PosixWritableFile&>(to).fd();
    struct stat old {};
    struct stat now {};
    if (::stat(from.c_str(), &old) != 0 || ::fstat(fd, &now) != 0) Fail("stat " + from);
    // Owner first: changing it clears the set-id bits, which chmod then puts back.
    if ((old.st_uid != now.st_uid || old.st_gid != now.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
      return false;
    }
    if (!CopyAttributes(from, fd)) return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
  }

  void ShareAccess(const FileInfo& like, WritableFile& to) override {
    const int fd = dynamic_cast<PosixWritableFile&>(to).fd();
    struct stat now {};
    if (::fstat(fd, &now) != 0) Fail("stat a new file");
    uint32_t mode = like.mode & 0777;
    if (now.st_uid != like.owner || now.st_gid != like.group) {
      // A process may give a file only its own groups, and only root another owner.
      if (::fchown(fd, like.owner, like.group) != 0 && ::fchown(fd, -1, like.group) != 0) {
        mode &= ~070u;
      }
    }
    if (::fchmod(fd, mode) != 0) Fail("set the permissions of a new file");
  }

  void CreateDirectory(const std::string& dir) override {
    if (::mkdir(dir.c_str(), 0700) != 0) Fail("create " + dir);
  }

  std::optional<std::string> StateDirectory() override {
    // A relative XDG_STATE_HOME is to be ignored.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') return std::string(state) + "/zelvo";
    const std::optional<std::string> home = HomeDirectory();
    if (!home) return std::nullopt;
    return *home + "/.local/state/zelvo";
  }

  std::optional<std::string> StateDirectoryOf(uint32_t user) override {
    const passwd* entry = ::getpwuid(user);
    if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] != '/') return {};
    return std::string(entry->pw_dir) + "/.local/state/zelvo";
  }

  uint32_t UserId() override { return ::geteuid(); }

  // The lock is on the file itself, so that every name of it, in any folder, takes the
  // same one. A file replaced by a rename while this process waited is locked anew. A
  // file that is not there yet is created under its folder's lock, which a creator
  // holds until the file is there.
  std::unique_ptr<FileLock> LockFile(const std::string& path, LockWait wait) override {
    const std::string target = ResolveLinks(path);
    const Deadline deadline =
        wait == LockWait::kNone ? Deadline() : Deadline(Clock::now() + lock_wait_);
    for (;;) {
      Fd file(OpenForLock(target, O_RDONLY));
      if (file.get() < 0) {
        if (errno != ENOENT) return LockFolder(target, deadline);  // the read tells why
        std::unique_ptr<FileLock> folder = LockFolder(target, deadline);
        if (::access(target.c_str(), F_OK) != 0) return folder;
        continue;  // made meanwhile
      }
      struct stat opened {};
      if (::fstat(file.get(), &opened) != 0) Fail("stat " + target);
      if (!S_ISREG(opened.st_mode)) return LockFolder(target, deadline);  // the read tells why
      if (!FlockUntil(file.get(), deadline, target)) {
        file.Reset(OpenForLock(target, O_RDWR));
        if (file.get() < 0 || !FlockUntil(file.get(), deadline, target)) Fail("lock " + target);
      }
      struct stat now {};
      if (::stat(target.c_str(), &now) == 0 && SameFile(now, opened)) {
        return std::make_unique<HeldLock>(file.Release());
      }
    }
  }

  void Warn(const std::string& message) override {
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), message.c_str());
  }

 private:
  static std::optional<std::string> HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    const passwd* user = ::getpwuid(::getuid());
    if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] != '/') return {};
    return user->pw_dir;
  }

  std::unique_ptr<FileLock> LockFolder(const std::string& target, Deadline deadline) const {
    const std::string dir = DirectoryOf(target);
    Fd fd(OpenForLock(dir, O_RDONLY | O_DIRECTORY));
    if (fd.get() < 0) {
      if (errno == ENOENT) return std::make_unique<NoLock>();  // nothing to guard; a save fails
      Fail("open " + dir);
    }
    if (!FlockUntil(fd.get(), deadline, dir)) Fail("lock " + dir);
    return std::make_unique<HeldLock>(fd.Release());
  }

  std::chrono::milliseconds lock_wait_;
  std::string program_;
};

}  // namespace

Env& PosixEnv() {
  static PosixEnvImpl env(kLockWait, "Zelvo");
  return env;
}

std::unique_ptr<Env> NewPosixEnv(std::chrono::milliseconds lock_wait, std::string program) {
  return std::make_unique<PosixEnvImpl>(lock_wait, std::move(program));
}

}  // namespace zelvo
