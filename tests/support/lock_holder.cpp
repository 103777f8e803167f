/*
 * Forks a child that takes the diary's lock and sleeps until the destructor kills it.
 */
#include "support/lock_holder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "platform/env.h"
#include "platform/file_replace.h"

namespace zelvo::testing {

LockHolder::LockHolder(const std::string& path) {
  int held[2];
  if (::pipe(held) != 0) throw std::runtime_error("pipe");
  // Empties the buffers first, or both processes could print the same output.
  std::fflush(nullptr);
  holder_ = ::fork();
  if (holder_ < 0) throw std::runtime_error("fork");
  if (holder_ == 0) {
    const auto lock = LockAndRecover(PosixEnv(), path);
    if (::write(held[1], "h", 1) != 1) ::_exit(3);
    ::pause();
    ::_exit(0);
  }
  ::close(held[1]);
  char byte = 0;
  const bool holding = ::read(held[0], &byte, 1) == 1;  // the event: the lock is held
  ::close(held[0]);
  // A child that dies early closes the last write end, so read returns 0 instead of waiting
  // forever.
  if (!holding) throw std::runtime_error("the lock holder died");
}

LockHolder::~LockHolder() {
  ::kill(holder_, SIGKILL);
  ::waitpid(holder_, nullptr, 0);
}

}  // namespace zelvo::testing
