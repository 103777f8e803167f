#pragma once

#include "cli/command.h"

namespace zelvo::cli {

// export [--format csv|json]: every day the diary holds, in date order.
class Export final : public Command {
 public:
  Export();
  void Run(const CommandArguments& arguments, const CliServices& services) const override;
};

}  // namespace zelvo::cli
