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
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {});

}  // namespace zelvo::testing
