#pragma once

#include <string>
#include <vector>

#include "cli/cli_services.h"
#include "cli/import_run.h"

namespace zelvo::cli {

// Imports from the logs now, and again each time one of them changes, until a stop
// signal (SIGTERM, SIGINT, SIGHUP), which waits for a save under way to finish. A log or
// the diary that cannot be read or written later on is reported, and the next change
// tries again; at the start, it ends the run.
void WatchLogs(const std::vector<LogFile>& logs, const CliServices& services,
               const std::string& diary);

}  // namespace zelvo::cli
