#pragma once

#include <string>
#include <vector>

namespace zelvo::testing {

struct ProgramResult {
  int status = -1;  // the exit status, or -1 when the program did not exit by itself
  std::string out;
  std::string err;
};

// Runs a program in a child process and waits for it to end. environment holds
// NAME=VALUE entries that are set on top of this process's own.
// out_file, when given, takes the standard output instead (such as /dev/full), and out
// stays empty.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {},
                         const std::string& out_file = "");

}  // namespace zelvo::testing
