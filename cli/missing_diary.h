#pragma once

#include "cli/cli_services.h"
#include "cli/command_arguments.h"

namespace zelvo::cli {

// A reader given --diary naming no file says so on stderr, so that a typo does not pass
// for an empty diary; the file beside the program is no typo, and a new diary is empty.
void SayIfMissing(const CliServices& services, const CommandArguments& arguments);

}  // namespace zelvo::cli
