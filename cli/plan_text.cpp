/*
 * Reads the figures of the plan's cycle and puts them into words. ReadCycleFigures first chooses
 * the format of the month sections, which DiaryCycleFigures needs to read the diary. PlanText and
 * CheckLine take its result as it comes: nullopt is a valid input and gets a text of its own.
 */
#include "cli/plan_text.h"

#include "cli/cli_text.h"
#include "cli/day_save.h"
#include "cli/iso_date.h"
#include "core/section_format_choice.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {

std::optional<CycleFigures> ReadCycleFigures(const CliServices& services,
                                             const std::string& diary) {
  // Taken once, so that the format and the figures are for the same day even at midnight.
  const TDate today = services.Today.Today();
  ProfileIniFile file(services.Files, diary);
  const SectionFormatChoice formats =
      ChooseSectionFormat(services.DateFormats, file.SectionNames(), today);
  Tell(services, formats.Notes);
  return DiaryCycleFigures(file, formats.Format, today);
}

std::string PlanText(const std::optional<CycleFigures>& figures) {
  if (!figures) {
    return Fill(CliText::tr("No calling plan; set one with plan --set-allowance N "
                            "--set-cycle-start D")) +
           "\n";
  }
  const CycleFigures& f = *figures;
  // The last line gets at most one ending, and being over the allowance goes before being ahead of
  // it; within the plan nothing is added.
  return Fill(CliText::tr("Cycle %1 to %2, day %3 of %4"),
              {IsoText(f.Cycle.First), IsoText(f.Cycle.Last), std::to_string(f.DaysGone),
               std::to_string(f.Cycle.Days)}) +
         "\n" +
         Fill(CliText::tr("Used %1 of %2 minutes, %3 left"),
              {std::to_string(f.Used), std::to_string(f.Allowance), std::to_string(f.Left)}) +
         "\n" +
         Fill(CliText::tr("At this pace %1 minutes by the cycle's end"), {std::to_string(f.Pace)}) +
         (f.Over          ? Fill(CliText::tr(": over the allowance"))
          : f.AheadOfPace ? Fill(CliText::tr(": ahead of the allowance"))
                          : "") +
         "\n";
}

std::string CheckLine(const std::optional<CycleFigures>& figures) {
  if (!figures) return Fill(CliText::tr("no calling plan"));
  const CycleFigures& f = *figures;
  // The three texts below get the same five values in the same order, so %5 is the cycle's last
  // day in each; those that leave out the pace just have no %4.
  const std::vector<std::string> values = {std::to_string(f.Used), std::to_string(f.Allowance),
                                           std::to_string(f.Left), std::to_string(f.Pace),
                                           IsoText(f.Cycle.Last)};
  if (f.Over) {
    return Fill(CliText::tr("over the allowance: %1 of %2 minutes used, %3 left, until %5"),
                {values[0], values[1], values[2], values[3], values[4]});
  }
  if (f.AheadOfPace) {
    return Fill(CliText::tr("ahead of pace: %1 of %2 minutes used, %3 left, %4 at this pace, "
                            "until %5"),
                {values[0], values[1], values[2], values[3], values[4]});
  }
  return Fill(CliText::tr("within the plan: %1 of %2 minutes used, %3 left, until %5"),
              {values[0], values[1], values[2], values[3], values[4]});
}

}  // namespace zelvo::cli
