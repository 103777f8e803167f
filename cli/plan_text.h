#pragma once

#include <optional>
#include <string>

#include "cli/cli_services.h"
#include "core/plan.h"

// The calling plan's figures as zelvo-cli prints them, for plan and show.
namespace zelvo::cli {

// The diary's plan's figures today, read under the lock; nullopt without a plan.
std::optional<CycleFigures> ReadCycleFigures(const CliServices& services, const std::string& diary);

// The lines of plan, each ended; one saying there is none without a plan.
std::string PlanText(const std::optional<CycleFigures>& figures);

// The one line of plan --check, not ended.
std::string CheckLine(const std::optional<CycleFigures>& figures);

}  // namespace zelvo::cli
