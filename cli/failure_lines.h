#pragma once

#include <functional>

#include "cli/cli_services.h"

namespace zelvo::cli {

// Runs work. A diary or a call log that cannot be read or written ends it with its line
// on stderr, "zelvo-cli: " and the reason, and false; other errors go on up.
bool RunSayingFailure(const CliServices& services, const std::function<void()>& work);

}  // namespace zelvo::cli
