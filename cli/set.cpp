/*
 * Replaces one day's minutes: the two words are turned into a date and a number first, then
 * SaveDay stores them.
 */
#include "cli/set.h"

#include "cli/arguments.h"
#include "cli/cli_text.h"
#include "cli/command_line.h"
#include "cli/day_save.h"

namespace zelvo::cli {

Set::Set() {
  name = "set";
  description = CliText::tr("Sets a day's total, to correct a mistake.");
  positionalArguments = {
      {"DATE", CliText::tr("The day: YYYY-MM-DD, today or yesterday, not after today; a day "
                           "before the three shown months is the history's.")},
      {"MINUTES", CliText::tr("The day's new total, a whole number.")}};
  options = {QuietOption()};
}

void Set::Run(const CommandArguments& arguments, const CliServices& services) const {
  // Read once, so that the date argument and the save go by the same day.
  const TDate today = services.Today.Today();
  const TDate day = DateArgument(arguments.positional[0], today);
  const int32_t minutes = MinutesArgument(arguments.positional[1]);
  // The function ignores the minutes it is handed, so the new total replaces them instead of
  // adding to them.
  const DaySave saved = SaveDay(services, arguments.diary, today, day,
                                [minutes](int32_t /*stored*/) { return minutes; });
  if (!arguments.IsSet("quiet")) TellSaved(services, day, saved);
}

}  // namespace zelvo::cli
