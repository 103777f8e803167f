#pragma once

#include <string>
#include <vector>

#include "cli/cli_services.h"
#include "core/date.h"
#include "core/short_date.h"

namespace zelvo::cli {

// The formats the diary's month sections may be named by, the one the window would read
// and write first. The window and the command line must agree on it, or one would not
// find the other's months.
std::vector<ShortDateFormat> SectionFormats(const CliServices& services, const std::string& diary,
                                            const TDate& today);

// The first of them: the one to read and write by.
ShortDateFormat SectionFormat(const CliServices& services, const std::string& diary,
                              const TDate& today);

}  // namespace zelvo::cli
