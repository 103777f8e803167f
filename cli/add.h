#pragma once

#include "cli/command.h"

namespace zelvo::cli {

// add MINUTES [--day DATE] [--quiet]: adds minutes to today's total, or to another day's.
class Add final : public Command {
 public:
  Add();
  void Run(const CommandArguments& arguments, const CliServices& services) const override;
};

}  // namespace zelvo::cli
