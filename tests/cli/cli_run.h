#pragma once

#include <string>
#include <vector>

#include "core/date.h"
#include "core/short_date.h"

namespace zelvo::testing {

inline const ShortDateFormat kJapaneseDates{"yyyy/mm/dd", "/"};

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

// One run of zelvo-cli's commands in this process, on a fixed date, with diary as the
// file beside the program. arguments follow the program's name.
CliResult RunCli(const std::vector<std::string>& arguments, const TDate& today,
                 const std::string& diary, const ShortDateFormat& format = kJapaneseDates);

}  // namespace zelvo::testing
