#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/env.h"

// Written by hand rather than with QSaveFile: that one does not sync the directory
// after the rename, so a power cut could still bring back the old file.
namespace zelvo {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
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
  // Closing reports the last write errors of some file systems, so it is checked.
  void Close(const std::string& what) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(what);
  }

 private:
  int fd_;
};

// Only a regular file of a sane size is read: a FIFO or device could block or never
// end, and a huge sparse file would exhaust memory.
void CheckReadable(const std::string& path, const struct stat& st) {
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    Fail(path + " is not a regular file");
  }
  if (st.st_size > Env::kMaxFileSize) {
    errno = EFBIG;
    Fail(path + " is too large");
  }
}

// The file a write must replace: the path itself, or for a symbolic link its final
// target, so that the link stays a link. A dangling link is an error, not a new file.
std::string WriteTarget(const std::string& path) {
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

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr char kTemporaryInfix[] = ".tmp.";

std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  return target + kTemporaryInfix + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

// Temporaries are made only under the lock, so any found while holding it were left by
// a save that crashed.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string dir = DirectoryOf(target);
  const std::string prefix = target.substr(target.rfind('/') + 1) + kTemporaryInfix;
  DIR* stream = ::opendir(dir.c_str());
  if (stream == nullptr) return;
  while (const dirent* entry = ::readdir(stream)) {
    if (std::string_view(entry->d_name).substr(0, prefix.size()) == prefix) {
      ::unlinkat(::dirfd(stream), entry->d_name, 0);
    }
  }
  ::closedir(stream);
}

// The lock is on the diary's directory itself: it outlives every rename of the files
// in it, adds no file beside the diary, and the kernel drops it when its holder dies.
// (QLockFile would leave a lock file behind and judge a dead holder by its process id.)
class DirectoryLock final : public FileLock {
 public:
  explicit DirectoryLock(const std::string& dir)
      : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_.get() < 0) Fail("open " + dir);
    while (::flock(fd_.get(), LOCK_EX) != 0) {
      if (errno != EINTR) Fail("lock " + dir);
    }
  }

 private:
  Fd fd_;
};

void WriteAll(int fd, std::string_view bytes, const std::string& what) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(what);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void SyncDirectory(const std::string& dir) {
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) Fail("open " + dir);
  if (::fsync(fd.get()) != 0) Fail("fsync " + dir);
  fd.Close("close " + dir);
}

// Writes the new contents beside the target under a fresh name, with the old file's
// permission bits, and renames it over the target.
void WriteAndRename(const std::string& target, std::string_view bytes) {
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (!existed && errno != ENOENT) Fail("stat " + target);
  if (existed && !S_ISREG(old.st_mode)) {
    errno = EISDIR;
    Fail(target + " is not a regular file");
  }
  // Renaming would replace a read-only file too; refuse as writing into it would.
  if (existed && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    Fail(target + " is read-only");
  }
  const std::string temp = TemporaryName(target);
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0) Fail("create " + temp);
  try {
    if (existed && ::fchmod(fd.get(), old.st_mode & 07777) != 0) Fail("chmod " + temp);
    WriteAll(fd.get(), bytes, "write " + temp);
    if (::fsync(fd.get()) != 0) Fail("fsync " + temp);
    fd.Close("close " + temp);
    if (::rename(temp.c_str(), target.c_str()) != 0) Fail("rename " + temp);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

class PosixEnvImpl final : public Env {
 public:
  std::optional<std::string> ReadFile(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return std::nullopt;
      Fail("stat " + path);
    }
    CheckReadable(path, st);
    // Not blocking: a FIFO put in the file's place after the check must not hang us.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat opened {};
    if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0) Fail("open " + path);
    CheckReadable(path, opened);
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
      if (static_cast<int64_t>(contents.size()) > kMaxFileSize) {
        errno = EFBIG;
        Fail(path + " grew too large");
      }
    }
    return contents;
  }

  void ReplaceFile(const std::string& path, std::string_view bytes) override {
    const std::string target = WriteTarget(path);
    WriteAndRename(target, bytes);
    // Once renamed the new file is in place; a failed directory sync is still reported,
    // because the change is not yet safe from a power cut.
    SyncDirectory(DirectoryOf(target));
  }

  std::unique_ptr<FileLock> LockFile(const std::string& path) override {
    const std::string target = WriteTarget(path);
    auto lock = std::make_unique<DirectoryLock>(DirectoryOf(target));
    RemoveStaleTemporaries(target);
    return lock;
  }
};

}  // namespace

Env& PosixEnv() {
  static PosixEnvImpl env;
  return env;
}

}  // namespace zelvo
