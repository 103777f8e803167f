#pragma once

#include <string>
#include <vector>

#include "cli/cli_services.h"
#include "core/imports.h"

// What an import tells the user: on stderr each call or day it could not count and
// why, and on stdout, with --dry-run, what each day would gain, and at the end of every
// run one line with the calls, the minutes and the days.
namespace zelvo::cli {

void TellImport(const CliServices& services, const ImportReport& report, bool dry_run);
void TellImport(const CliServices& services, const DaysReport& report, bool dry_run);

// The days, in date order, with each run of three or more days in a row as "first to
// last".
std::string DayList(const std::vector<TDate>& days);

}  // namespace zelvo::cli
