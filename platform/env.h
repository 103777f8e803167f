#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Every file-system call the diary makes goes through an Env, so that tests can run on
// an in-memory twin (mem_env.h) as well as on the real disk.
namespace zelvo {

// Held while a diary file is read, changed and replaced; released when destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class Env {
 public:
  // Far beyond any real diary (a century of days takes some 300 kB); a larger file is
  // refused rather than read into memory.
  static constexpr int64_t kMaxFileSize = int64_t{64} << 20;

  virtual ~Env() = default;
  // The whole file, or nullopt when there is none. Throws std::system_error when it is
  // there but cannot be read, is no regular file, or is larger than kMaxFileSize.
  virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
  // Replaces the file's contents all at once: a reader, or a crash at any moment, sees
  // either the old contents or the new. Throws std::system_error on failure, leaving
  // the old file as it was.
  virtual void ReplaceFile(const std::string& path, std::string_view bytes) = 0;
  // Waits until no other process holds the lock for path, then holds it, so that
  // saves from several processes never lose each other's changes. A crashed holder
  // releases it. Throws std::system_error when it cannot be taken.
  virtual std::unique_ptr<FileLock> LockFile(const std::string& path) = 0;
};

// The real file system.
Env& PosixEnv();

}  // namespace zelvo
