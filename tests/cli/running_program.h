#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zelvo::testing {

// A program left running in a child process, its output read line by line as it comes,
// its standard error kept in a file for when a test fails.
class RunningProgram {
 public:
  RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& err_file);
  // Stops the child, if still running, and waits for it.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // The next line it writes to stdout, without its end; nullopt when none comes within
  // the wait or the output ends.
  std::optional<std::string> NextLine(std::chrono::seconds wait);
  void Signal(int signal);
  // Waits for the child to end: its exit status, or -1 when a signal ended it.
  int Wait();

 private:
  pid_t child_ = -1;
  int out_ = -1;
  std::string pending_;
  bool ended_ = false;
};

}  // namespace zelvo::testing
