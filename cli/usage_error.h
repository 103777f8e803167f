#pragma once

#include <stdexcept>
#include <string>

namespace zelvo::cli {

// Raised for a command line that cannot be acted on: an unknown command, or an argument
// that is not what it must be. It is raised before the diary is written, so nothing is.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace zelvo::cli
