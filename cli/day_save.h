#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cli/cli_services.h"
#include "core/date.h"
#include "core/day_total.h"

namespace zelvo::cli {

// Saves a day's total as the window's OK saves today's: the day's key, in its month's
// section while the window shows the month and in the history before that, and the rest
// of a save (the history kept, the month three back erased), as one replacement of the
// diary. total is handed the day's value as stored at that moment. A day after today
// raises UsageError, and nothing is written. A total the diary cannot hold is saved as
// the nearest it can, and stderr says so.
DaySave SaveDay(const CliServices& services, const std::string& diary, const TDate& today,
                const TDate& day, const std::function<int64_t(int32_t stored)>& total);

// The line that tells what the day holds now and by how much that changed, such as
// "2026-12-18: 45 minutes (+15)".
void TellSaved(const CliServices& services, const TDate& day, const DaySave& saved);

// Gives the calling plan's warning, if the save is to give one, on the desktop.
void WarnOfPlan(const CliServices& services, const PlanCheck& check);

// Tells the user, on stderr, what the choice of the sections' format found.
void Tell(const CliServices& services, const std::vector<std::string>& notes);

}  // namespace zelvo::cli
