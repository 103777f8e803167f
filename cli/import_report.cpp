/*
 * Puts the outcome of an import into words. Both TellImport overloads go the same way: a stderr
 * line for each call or day that was left out, the gain of each day on a dry run, then one closing
 * line on stdout, built up piece by piece as the report has something to add. One serves call
 * logs, the other a file that export wrote. Nothing here changes the diary.
 */
#include "cli/import_report.h"

#include <cstdio>

#include "cli/cli_text.h"
#include "cli/command_line.h"
#include "cli/iso_date.h"
#include "core/calendar.h"
#include "platform/local_time.h"

namespace zelvo::cli {
namespace {

// One and many are separate texts, here and in the two functions below, so each can be translated
// as a whole; 0 takes the plural, "0 calls".
std::string Calls(int64_t n) {
  return n == 1 ? Fill(CliText::tr("1 call")) : Fill(CliText::tr("%1 calls"), {std::to_string(n)});
}

std::string Minutes(int64_t n) {
  return n == 1 ? Fill(CliText::tr("1 minute"))
                : Fill(CliText::tr("%1 minutes"), {std::to_string(n)});
}

std::string Days(int64_t n) {
  return n == 1 ? Fill(CliText::tr("1 day")) : Fill(CliText::tr("%1 days"), {std::to_string(n)});
}

// A call as the user knows it: when it started, on the local clock, and how long it was.
std::string CallText(const Call& call) {
  const LocalTime start = LocalTimeOf(call.Start);
  // Room for "09:05" and its closing zero, with two bytes to spare; snprintf cuts anything longer
  // rather than writing past the end.
  char time[8];
  std::snprintf(time, sizeof time, "%02d:%02d", start.Hour, start.Minute);
  return Fill(CliText::tr("the %1 call of %2 %3 (%4 s)"),
              {call.Source, IsoText(start.Day), time, std::to_string(call.Seconds)});
}

void Warn(const CliServices& services, const std::string& line) {
  services.Err << kProgram << ": " << line << "\n";
}

// A map is walked in the order of its keys, so the list comes out in date order without repeats,
// as DayList needs it.
std::vector<TDate> DaysOf(const std::map<TDate, int64_t>& days) {
  std::vector<TDate> list;
  for (const auto& [day, minutes] : days) list.push_back(day);
  return list;
}

// The closing line's end: the days that held minutes of their own before.
std::string HeldBefore(const std::vector<TDate>& days) {
  // Supplies the full stop in either case, so the caller must not add one.
  if (days.empty()) return ".";
  return "; " +
         Fill(CliText::tr("%1 already held minutes, which these are added to."), {DayList(days)});
}

void TellDryRunDays(const CliServices& services, const std::map<TDate, int64_t>& days) {
  for (const auto& [day, minutes] : days) {
    services.Out << Fill(CliText::tr("%1: would add %2"), {IsoText(day), Minutes(minutes)}) << "\n";
  }
}

}  // namespace

std::string DayList(const std::vector<TDate>& days) {
  std::string list;
  // The loop has no step of its own: each branch below moves i past the days it has written.
  for (size_t i = 0; i < days.size();) {
    size_t last = i;
    while (last + 1 < days.size() && DaysBetween(days[last], days[last + 1]) == 1) ++last;
    if (!list.empty()) list += ", ";
    // A run needs three days to be shortened. For the 1st, 2nd, 3rd, 5th and 6th, the first pass
    // has i = 0 and last = 2 and writes "1st to 3rd"; the next has i = 3 and last = 4, short of 5,
    // so the 5th is written alone, and then the 6th.
    if (last >= i + 2) {
      list += Fill(CliText::tr("%1 to %2"), {IsoText(days[i]), IsoText(days[last])});
      i = last + 1;
    } else {
      list += IsoText(days[i]);
      ++i;
    }
  }
  return list;
}

void TellImport(const CliServices& services, const ImportReport& report, bool dry_run) {
  for (const Call& call : report.AfterToday) {
    Warn(services, Fill(CliText::tr("skipped %1: it lies after today, so the clock was wrong"),
                        {CallText(call)}));
  }
  for (const Call& call : report.BeforeTheWindow) {
    Warn(services, Fill(CliText::tr("skipped %1: it lies before the three shown months, and "
                                    "the diary keeps no history (history=off)"),
                        {CallText(call)}));
  }
  // The days come before the closing line, which on a dry run says "Would import" in place of
  // "Imported".
  if (dry_run) TellDryRunDays(services, report.Days);
  std::string line =
      Fill(dry_run ? CliText::tr("Would import %1, %2") : CliText::tr("Imported %1, %2"),
           {Calls(report.Calls), Minutes(report.Minutes)});
  // With nothing imported the line skips the days and reads "Imported 0 calls, 0 minutes",
  // followed by the calls imported before, if there were some.
  if (!report.Days.empty()) {
    line += Fill(CliText::tr(", into %1"), {DayList(DaysOf(report.Days))});
  }
  if (report.AlreadyImported > 0) {
    line += Fill(CliText::tr(" (%1 imported before)"), {Calls(report.AlreadyImported)});
  }
  services.Out << line << HeldBefore(report.DaysThatHeldMinutes) << "\n";
}

void TellImport(const CliServices& services, const DaysReport& report, bool dry_run) {
  // A day from an export file is a whole total, not an addition, so a day the diary already holds
  // is left alone and reported with the minutes it has.
  for (const DiaryDay& day : report.AlreadyHeld) {
    Warn(services, Fill(CliText::tr("left %1 as it is: the diary already holds %2 for it"),
                        {IsoText(day.date), Minutes(day.minutes)}));
  }
  for (const TDate& day : report.AfterToday) {
    Warn(services, Fill(CliText::tr("skipped %1: it lies after today"), {IsoText(day)}));
  }
  for (const TDate& day : report.BeforeTheWindow) {
    Warn(services, Fill(CliText::tr("skipped %1: it lies before the three shown months, and "
                                    "the diary keeps no history (history=off)"),
                        {IsoText(day)}));
  }
  if (dry_run) TellDryRunDays(services, report.Added);
  int64_t minutes = 0;
  // This report has no total of its own, so the minutes are summed from the days added.
  for (const auto& [day, added] : report.Added) minutes += added;
  std::string line =
      Fill(dry_run ? CliText::tr("Would import %1, %2") : CliText::tr("Imported %1, %2"),
           {Days(static_cast<int64_t>(report.Added.size())), Minutes(minutes)});
  if (!report.Added.empty())
    line += Fill(CliText::tr(", into %1"), {DayList(DaysOf(report.Added))});
  // Days left alone have had their warning on stderr; stdout gives just their number, so the
  // closing line stays short.
  if (!report.AlreadyHeld.empty()) {
    line += Fill(CliText::tr("; %1 left as the diary holds them"),
                 {Days(static_cast<int64_t>(report.AlreadyHeld.size()))});
  }
  services.Out << line << ".\n";
}

}  // namespace zelvo::cli
