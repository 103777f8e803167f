#pragma once

#include "cli/command.h"

namespace zelvo::cli {

// show [--json]: the three months, the range total and the forecast, as the window shows
// them on opening.
class Show final : public Command {
 public:
  Show();
  void Run(const CommandArguments& arguments, const CliServices& services) const override;
};

}  // namespace zelvo::cli
