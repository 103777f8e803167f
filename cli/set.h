#pragma once

#include "cli/command.h"

namespace zelvo::cli {

// set DATE MINUTES [--quiet]: sets a day's total, to correct a mistake.
class Set final : public Command {
 public:
  Set();
  void Run(const CommandArguments& arguments, const CliServices& services) const override;
};

}  // namespace zelvo::cli
