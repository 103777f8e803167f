#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/call_logs/call_log.h"

namespace zelvo::cli {

// Every kind of call log zelvo-cli reads, in the order import all reads them.
std::vector<std::unique_ptr<CallLog>> AllCallLogs();

}  // namespace zelvo::cli
