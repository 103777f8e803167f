#pragma once

#include "cli/command.h"

namespace zelvo::cli {

// settings [history on|off]: the diary's own settings, shown or changed.
class Settings final : public Command {
 public:
  Settings();
  void Run(const CommandArguments& arguments, const CliServices& services) const override;
};

}  // namespace zelvo::cli
