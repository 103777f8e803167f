/*
 * Saves one day's total and tells the user about it. The day is checked against today before the
 * diary is opened, the total is worked out from the stored value during the save, and after that
 * come the format's notes, the plan's warning and a line for a total that had to be cut. Tell and
 * WarnOfPlan are also what an import reports with.
 */
#include "cli/day_save.h"

#include "cli/arguments.h"
#include "cli/cli_text.h"
#include "cli/command_line.h"
#include "cli/iso_date.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {

void Tell(const CliServices& services, const std::vector<std::string>& notes) {
  for (const std::string& note : notes) services.Err << kProgram << ": " << note << "\n";
}

DaySave SaveDay(const CliServices& services, const std::string& diary, const TDate& today,
                const TDate& day, const std::function<int64_t(int32_t stored)>& total) {
  CheckNotAfterToday(day, today);
  ProfileIniFile file(services.Files, diary);
  int64_t wanted = 0;
  // The lambda keeps the total that was asked for in wanted, to be compared with what was saved.
  DaySave saved = SaveDayTotal(file, services.DateFormats, today, day,
                               [&](int32_t stored) { return wanted = total(stored); });
  Tell(services, saved.Notes);
  WarnOfPlan(services, {saved.Cycle, saved.Warning});
  if (wanted != saved.Saved) {
    Tell(services, {Fill(CliText::tr("%1 minutes is more than a day of the diary holds; "
                                     "%2 holds %3"),
                         {std::to_string(wanted), IsoText(day), std::to_string(saved.Saved)})});
  }
  return saved;
}

void WarnOfPlan(const CliServices& services, const PlanCheck& check) {
  if (check.Warning != PlanWarning::kNone) {
    services.NotifyDesktop(PlanWarningText(check.Warning, *check.Cycle));
  }
}

void TellSaved(const CliServices& services, const TDate& day, const DaySave& saved) {
  // Widened to 64 bits first, so the subtraction cannot overflow; a negative number brings its own
  // sign, and no change shows as "+0".
  const int64_t change = int64_t{saved.Saved} - saved.Stored;
  const std::string signed_change = (change < 0 ? "" : "+") + std::to_string(change);
  services.Out << Fill(CliText::tr("%1: %2 minutes (%3)"),
                       {IsoText(day), std::to_string(saved.Saved), signed_change})
               << "\n";
}

}  // namespace zelvo::cli
