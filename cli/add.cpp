#include "cli/add.h"

#include <algorithm>

#include "cli/arguments.h"
#include "cli/day_save.h"

namespace zelvo::cli {

Add::Add() {
  name = "add";
  description = "Adds MINUTES to today's total, as the window's OK does.";
  positionalArguments = {{"MINUTES", "Minutes to add, a whole number; negative takes some off."}};
  options = {{"day", "Adds to that day instead: one of the three shown months, not after today.",
              "YYYY-MM-DD"}};
}

void Add::Run(const CommandArguments& arguments, const CliServices& services) const {
  const int64_t minutes = MinutesArgument(arguments.positional[0]);
  const TDate today = services.Today.Today();
  const TDate day = arguments.IsSet("day") ? DateArgument(arguments.Value("day")) : today;
  SaveShownDay(services, arguments.diary, today, day, [minutes](int32_t stored) {
    // Beyond this every sum is clamped to the same bound; it keeps the sum in 64 bits.
    constexpr int64_t kFar = int64_t{1} << 40;
    return stored + std::clamp(minutes, -kFar, kFar);
  });
}

}  // namespace zelvo::cli
