/*
 * Carries out the plan command, which either sets the plan, clears it, checks it or shows it. Both
 * kinds of change go through ProfileIniFile::Update. Checking and showing share one path:
 * ReadCycleFigures gets the figures, and then either one line or the full text is printed. Only
 * the check can return a status other than 0.
 */
#include "cli/plan.h"

#include <optional>
#include <string>

#include "cli/cli_text.h"
#include "cli/command_arguments.h"
#include "cli/iso_date.h"
#include "cli/missing_diary.h"
#include "cli/plan_text.h"
#include "cli/usage_error.h"
#include "core/plan.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {
namespace {

// A whole number in a range, or UsageError naming the option.
int NumberArgument(const CommandArguments& arguments, const QString& option, int least, int most) {
  const std::string text = Bytes(arguments.Value(option));
  // Nine digits at most keep std::stoi within a 32-bit int, and it is reached only when the text
  // is all digits, so an empty value or a sign ends in the UsageError below.
  const bool digits = !text.empty() && text.size() <= 9 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits || std::stoi(text) < least || std::stoi(text) > most) {
    throw UsageError(Fill(CliText::tr("--%1 is a whole number from %2 to %3, not '%4'"),
                          {Bytes(option), std::to_string(least), std::to_string(most), text}));
  }
  return std::stoi(text);
}

// Sets what is given of the plan, under the diary's lock as a save; a new plan needs
// both. Bad values are refused before the diary is touched.
void SetPlan(const CommandArguments& arguments, const CliServices& services) {
  std::optional<int> allowance, start;
  if (arguments.IsSet("set-allowance")) {
    allowance = NumberArgument(arguments, "set-allowance", 1, 999999999);
  }
  if (arguments.IsSet("set-cycle-start")) {
    start = NumberArgument(arguments, "set-cycle-start", 1, 31);
  }
  // The callback just notes the failure, and the throw waits until Update has returned, so this
  // exception does not pass through it.
  bool incomplete = false;
  ProfileIniFile diary(services.Files, arguments.diary);
  diary.Update([&](IniFile& file) {
    const std::optional<Plan> plan = ReadPlan(file);
    if ((!allowance || !start) && !plan) {
      incomplete = true;  // nothing changed: nothing is written
      return;
    }
    // An option left out keeps its stored value: with 500 and 1 stored, --set-cycle-start 15
    // writes 500 and 15. The fallbacks 0 and 1 are never written, as without a plan both options
    // are set here.
    WritePlan(file, {allowance.value_or(plan ? plan->Allowance : 0),
                     start.value_or(plan ? plan->CycleStart : 1)});
  });
  if (incomplete) {
    throw UsageError(
        Fill(CliText::tr("a new plan needs both --set-allowance and "
                         "--set-cycle-start")));
  }
}

}  // namespace

PlanCommand::PlanCommand() {
  name = "plan";
  description = CliText::tr("Shows the calling plan's cycle, or sets or clears the plan.");
  options = {
      {"set-allowance", CliText::tr("Allows N minutes in each cycle."), "N"},
      {"set-cycle-start",
       CliText::tr("Starts each cycle on day D of the month, 1 to 31; past a month's end, on "
                   "its last day."),
       "D"},
      {"clear", CliText::tr("Removes the plan.")},
      {"check",
       CliText::tr("Prints one line and exits 0 within the allowance and its pace, 3 ahead of "
                   "the pace, 4 over the allowance.")},
  };
}

void PlanCommand::Run(const CommandArguments& arguments, const CliServices& services) const {
  // The status is dropped; a caller that wants 3 or 4 must call RunWithStatus.
  RunWithStatus(arguments, services);
}

int PlanCommand::RunWithStatus(const CommandArguments& arguments,
                               const CliServices& services) const {
  const bool setting = arguments.IsSet("set-allowance") || arguments.IsSet("set-cycle-start");
  // Each bool adds 0 or 1, and the two --set- options count as one, so they may be given together.
  if (setting + arguments.IsSet("clear") + arguments.IsSet("check") > 1) {
    throw UsageError(Fill(CliText::tr("--set-..., --clear and --check go one at a time")));
  }
  if (setting) {
    SetPlan(arguments, services);
    return 0;
  }
  if (arguments.IsSet("clear")) {
    ProfileIniFile diary(services.Files, arguments.diary);
    diary.Update([](IniFile& file) { ClearPlan(file); });
    return 0;
  }
  SayIfMissing(services, arguments);
  const std::optional<CycleFigures> figures = ReadCycleFigures(services, arguments.diary);
  if (arguments.IsSet("check")) {
    services.Out << CheckLine(figures) << "\n";
    // Having no plan is no failure: the line says so and the status is 0.
    if (!figures) return 0;
    // Over is asked first, so a cycle that is also ahead of its pace gives 4, not 3.
    return figures->Over ? kOverAllowanceStatus : figures->AheadOfPace ? kAheadOfPaceStatus : 0;
  }
  services.Out << PlanText(figures);
  return 0;
}

}  // namespace zelvo::cli
