#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every file-system call the diary makes goes through an Env, so that tests can run the
// same saves on an in-memory twin (mem_env.h) that can lose what was never synced, as
// well as on the real disk. The calls are the few that a crash-safe save is made of;
// file_replace.h builds the saves from them.
//
// Every call throws std::system_error when the system refuses it.
namespace zelvo {

struct FileInfo {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint32_t mode = 0;   // permission bits
  uint32_t links = 1;  // names of the file
  uint32_t owner = 0;
  uint32_t group = 0;
  int64_t size = 0;
  bool regular = true;
};

// A file being written from its start. Nothing is durable until Sync returns.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Cuts the file at its current write position, for a rewrite shorter than before.
  virtual void Truncate() = 0;
  virtual void Sync() = 0;
  // Closing reports the last write errors of some file systems, so it can throw.
  virtual void Close() = 0;
};

// Held while a diary file is read, changed and replaced; released when destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class Env {
 public:
  // Far beyond any real diary (a century of days takes some 300 kB); a larger file is
  // refused rather than read into memory, and no save makes one.
  static constexpr int64_t kMaxFileSize = int64_t{64} << 20;

  // How long LockFile may wait for another holder.
  enum class LockWait {
    kUpToLimit,  // up to kLockWait
    kNone,       // not at all: a read that would rather see the file as it is
  };

  virtual ~Env() = default;

  // The whole file, or nullopt when there is none. Throws when it is there but cannot be
  // read, is no regular file, or is larger than kMaxFileSize.
  std::optional<std::string> ReadFile(const std::string& path) {
    return ReadFileUpTo(path, kMaxFileSize);
  }
  // The same with another size limit.
  virtual std::optional<std::string> ReadFileUpTo(const std::string& path, int64_t max_size) = 0;
  // What the path names, following symbolic links; nullopt when there is nothing.
  virtual std::optional<FileInfo> Stat(const std::string& path) = 0;
  // Whether the name itself is a regular file: not a folder, a link or anything else.
  virtual bool IsRegularFile(const std::string& path) = 0;
  // The path with every symbolic link resolved, so that a save replaces the link's
  // target and the link stays a link. A missing file resolves to itself; a dangling
  // link or a loop throws.
  virtual std::string ResolveLinks(const std::string& path) = 0;
  // Whether this process may write into the existing file.
  virtual bool CanWrite(const std::string& path) = 0;
  virtual std::vector<std::string> ListDirectory(const std::string& dir) = 0;

  // A new file, which must not exist yet, with these permission bits less the umask.
  virtual std::unique_ptr<WritableFile> CreateFile(const std::string& path, uint32_t mode) = 0;
  // An existing file, rewritten in place from its first byte.
  virtual std::unique_ptr<WritableFile> RewriteFile(const std::string& path) = 0;
  virtual void RenameFile(const std::string& from, const std::string& to) = 0;
  virtual void RemoveFile(const std::string& path) = 0;
  // Makes the names in the directory durable: new, renamed and removed ones.
  virtual void SyncDirectory(const std::string& dir) = 0;
  // Gives a new file the owner, group, extended attributes and permission bits of the
  // file at from. False when the process may not set all of them.
  virtual bool CopyIdentity(const std::string& from, WritableFile& to) = 0;
  // Gives a new file no wider access than like's: its owner and group where the process
  // may set them, and its permission bits, less the group's where the group could not
  // be given.
  virtual void ShareAccess(const FileInfo& like, WritableFile& to) = 0;

  // Makes one directory in an existing one, readable by this user alone. Its name is
  // durable only once its parent is synced.
  virtual void CreateDirectory(const std::string& dir) = 0;
  // The user's own folder for the program's state, which may not exist yet; nullopt for
  // a user without a home.
  virtual std::optional<std::string> StateDirectory() = 0;
  // The folder another user keeps it in by default, where that can be known.
  virtual std::optional<std::string> StateDirectoryOf(uint32_t user) = 0;
  // The user this process runs as.
  virtual uint32_t UserId() = 0;
  // Holds the save lock of the file at path, so that saves from several processes, and
  // through every name of the file, never lose each other's changes. A crashed holder
  // releases it. Throws std::system_error when it cannot be had: ETIMEDOUT once the
  // wait has passed kLockWait, EWOULDBLOCK when not waiting and another holds it.
  virtual std::unique_ptr<FileLock> LockFile(const std::string& path, LockWait wait) = 0;
  // A line for the user that is no failure, such as a change that is made but not yet
  // safe from a power cut.
  virtual void Warn(const std::string& message) = 0;
};

// About as long as a user waits for a window to close before wondering.
inline constexpr std::chrono::milliseconds kLockWait{10000};

// The real file system; its warnings go to stderr after "Zelvo: ", the window's name.
Env& PosixEnv();
// The real file system with another wait for the lock (tests of the wait use a shorter
// one), whose warnings start with program's name, as the other lines that program
// writes to stderr do.
std::unique_ptr<Env> NewPosixEnv(std::chrono::milliseconds lock_wait,
                                 std::string program = "Zelvo");

}  // namespace zelvo
