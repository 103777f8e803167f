/*
 * Declares what add accepts and runs it by reading the minutes and the day, then changing that
 * day's total through SaveDay, so that a UsageError from either argument comes before the save.
 */
#include "cli/add.h"

#include "cli/arguments.h"
#include "cli/cli_text.h"
#include "cli/command_line.h"
#include "cli/day_save.h"

namespace zelvo::cli {

Add::Add() {
  name = "add";
  description = CliText::tr("Adds MINUTES to today's total, as the window's OK does.");
  positionalArguments = {
      {"MINUTES", CliText::tr("Minutes to add, a whole number; negative takes some off.")}};
  options = {{"day",
              CliText::tr("Adds to that day instead: YYYY-MM-DD, today or yesterday, not "
                          "after today; a day before the three shown months is the history's."),
              "DATE"},
             QuietOption()};
}

void Add::Run(const CommandArguments& arguments, const CliServices& services) const {
  const int32_t minutes = MinutesArgument(arguments.positional[0]);
  // Read once, so that the word yesterday and the save go by the same day even around midnight.
  const TDate today = services.Today.Today();
  const TDate day = arguments.IsSet("day") ? DateArgument(arguments.Value("day"), today) : today;
  // The sum is made in 64 bits: 2147483647 stored plus 1 gives 2147483648 here, where an int32_t
  // would overflow.
  const DaySave saved = SaveDay(services, arguments.diary, today, day,
                                [minutes](int32_t stored) { return int64_t{stored} + minutes; });
  if (!arguments.IsSet("quiet")) TellSaved(services, day, saved);
}

}  // namespace zelvo::cli
