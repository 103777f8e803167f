#pragma once

#include <string>
#include <vector>

#include "cli/cli_services.h"
#include "core/diary_days.h"

namespace zelvo::cli {

// Every day the diary holds, its months' and its history's, in date order, for the
// commands that read all months; the sections that hold no month's days are named on
// stderr.
std::vector<DiaryDay> ReadAllDays(const CliServices& services, const std::string& diary);

}  // namespace zelvo::cli
