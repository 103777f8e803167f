#pragma once

#include "cli/command.h"

namespace zelvo::cli {

// plan [--set-allowance N] [--set-cycle-start D] [--clear] [--check]: the calling plan's
// cycle, minutes used and left, and pace; or the plan set or cleared; or one line for a
// status bar, whose exit status says whether the cycle runs ahead of its pace (3) or over
// its allowance (4).
class PlanCommand final : public Command {
 public:
  PlanCommand();
  void Run(const CommandArguments& arguments, const CliServices& services) const override;
  int RunWithStatus(const CommandArguments& arguments, const CliServices& services) const override;
};

// The exit statuses of plan --check beside 0, when the cycle is within its allowance and
// its pace.
inline constexpr int kAheadOfPaceStatus = 3;
inline constexpr int kOverAllowanceStatus = 4;

}  // namespace zelvo::cli
