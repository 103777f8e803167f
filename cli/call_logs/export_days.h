#pragma once

#include <string>
#include <vector>

#include "core/diary_days.h"
#include "platform/env.h"

namespace zelvo::cli {

// The days of a file in the form zelvo-cli export writes, "date,minutes" and a line
// "2026-12-03,45" a day. Raises CallLogError for a file that is missing, unreadable or
// not in that form.
std::vector<DiaryDay> ReadExportDays(const std::string& path, Env& files);

}  // namespace zelvo::cli
