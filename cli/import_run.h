#pragma once

#include <string>
#include <vector>

#include "cli/call_logs/call_log.h"
#include "cli/cli_services.h"

namespace zelvo::cli {

// A call log to import from: its kind and its file.
struct LogFile {
  const CallLog* log = nullptr;
  std::string path;
};

// Reads every log, and only then imports their calls as one save of the diary: the
// diary's lock taken once, its file replaced once, with the minutes, the calls'
// identities and what every save does (day_total.h FinishSave); a log that cannot be
// read leaves the diary untouched. Tells what was done, and gives the calling plan's
// warning.
void ImportLogs(const std::vector<LogFile>& logs, const CliServices& services,
                const std::string& diary, bool dry_run);

// The same for a file that export wrote.
void ImportExportFile(const std::string& path, const CliServices& services,
                      const std::string& diary, bool dry_run);

}  // namespace zelvo::cli
