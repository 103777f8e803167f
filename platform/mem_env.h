#pragma once

#include <map>
#include <string>

#include "platform/env.h"

namespace zelvo {

// Files held in memory, for tests that need no disk.
class MemEnv final : public Env {
 public:
  std::optional<std::string> ReadFile(const std::string& path) override;
  void ReplaceFile(const std::string& path, std::string_view bytes) override;
  // One process, one thread: nothing to wait for.
  std::unique_ptr<FileLock> LockFile(const std::string&) override {
    return std::make_unique<FileLock>();
  }

  // Every later ReplaceFile fails, as on a read-only disk.
  void SetReadOnly(bool read_only) { read_only_ = read_only; }
  int reads() const { return reads_; }
  int writes() const { return writes_; }

 private:
  std::map<std::string, std::string> files_;
  bool read_only_ = false;
  int reads_ = 0;
  int writes_ = 0;
};

}  // namespace zelvo
