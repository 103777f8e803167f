#pragma once

#include <sys/types.h>

#include <string>

namespace zelvo::testing {

// Another process in the middle of a long save: it holds the diary's save lock from
// construction, once it has it, until destruction.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path);
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  ~LockHolder();

 private:
  pid_t holder_ = -1;
};

}  // namespace zelvo::testing
