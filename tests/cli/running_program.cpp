/*
 * Starts a program and lets a test follow it while it runs. Its stdout comes through a pipe that
 * NextLine splits into lines, keeping what it read beyond one in pending_ for the next call; its
 * stderr goes to a file. Wait collects the exit status and sets ended_, which tells the destructor
 * that no process is left to kill.
 */
#include "running_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace zelvo::testing {

RunningProgram::RunningProgram(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::string& err_file) {
  int pipe_fds[2];
  // Close-on-exec keeps both pipe ends out of the program; the copy made as its stdout does not
  // inherit the flag.
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  // These point into argv's strings, which must stay unchanged until the spawn.
  for (std::string& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  const int spawned =
      posix_spawn(&child_, program.c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  out_ = pipe_fds[0];
  if (spawned != 0) throw std::runtime_error("cannot start " + program);
}

RunningProgram::~RunningProgram() {
  // Once waited for, the process id may belong to another process.
  if (!ended_) {
    ::kill(child_, SIGKILL);
    Wait();
  }
  ::close(out_);
}

std::optional<std::string> RunningProgram::NextLine(std::chrono::seconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (const size_t end = pending_.find('\n'); end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd fd{out_, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check, so the waits together keep
    // to the limit.
    if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t got = ::read(out_, buffer, sizeof buffer);
    // At end of file a last piece without a newline is not returned.
    if (got <= 0) return std::nullopt;
    pending_.append(buffer, static_cast<size_t>(got));
  }
}

void RunningProgram::Signal(int signal) { ::kill(child_, signal); }

int RunningProgram::Wait() {
  int status = 0;
  if (::waitpid(child_, &status, 0) != child_) throw std::runtime_error("waitpid");
  ended_ = true;
  // Death by a signal gives -1, distinct from every exit status.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zelvo::testing
