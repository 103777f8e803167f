#pragma once

#include "cli/command.h"

namespace zelvo::cli {

// import SOURCE [--from PATH] [--dry-run] [--watch]: the calls of a phone's or
// softphone's call log into the diary, each counted once, whoever imports it and from
// whichever copy of the log; or the days of a file that export wrote.
class Import final : public Command {
 public:
  Import();
  void Run(const CommandArguments& arguments, const CliServices& services) const override;
};

}  // namespace zelvo::cli
