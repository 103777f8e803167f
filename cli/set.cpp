#include "cli/set.h"

#include "cli/arguments.h"
#include "cli/day_save.h"

namespace zelvo::cli {

Set::Set() {
  name = "set";
  description = "Sets a day's total, to correct a mistake.";
  positionalArguments = {
      {"DATE", "The day, YYYY-MM-DD: one of the three shown months, not after today."},
      {"MINUTES", "The day's new total, a whole number."}};
}

void Set::Run(const CommandArguments& arguments, const CliServices& services) const {
  const TDate day = DateArgument(arguments.positional[0]);
  const int64_t minutes = MinutesArgument(arguments.positional[1]);
  SaveShownDay(services, arguments.diary, services.Today.Today(), day,
               [minutes](int32_t /*stored*/) { return minutes; });
}

}  // namespace zelvo::cli
