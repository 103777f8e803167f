#pragma once

#include "cli/command.h"

namespace zelvo::cli {

// history [--json]: every month the diary knows, its history's and the shown ones, each
// with its total, its days with calls and its busiest day.
class History final : public Command {
 public:
  History();
  void Run(const CommandArguments& arguments, const CliServices& services) const override;
};

}  // namespace zelvo::cli
