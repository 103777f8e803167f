/*
 * Carries out an import as one update of the diary. Both entry points read their input to the end
 * first, then pass ImportInto two functions: one that applies the input to the open diary, and one
 * that decides from the report whether the diary changed and the rest of a save is due. When the
 * update is done, the notes, the report and the plan's warning are told, in that order.
 */
#include "cli/import_run.h"

#include "cli/call_logs/export_days.h"
#include "cli/day_save.h"
#include "cli/import_report.h"
#include "core/day_total.h"
#include "platform/local_time.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {
namespace {

// Runs an import inside one update of the diary, and the rest of a save after it when it
// changed anything; the notes of the choice of the sections' format go to stderr.
template <typename Report>
Report ImportInto(
    const CliServices& services, const std::string& diary,
    const std::function<Report(IniFile&, const SectionFormatChoice&, const TDate& today)>& import,
    const std::function<bool(const Report&)>& changes, PlanCheck& check) {
  // Asked for once, so the format's choice, the import and the rest of the save agree on the day
  // even when midnight passes in between.
  const TDate today = services.Today.Today();
  ProfileIniFile file(services.Files, diary);
  Report report;
  std::vector<std::string> notes;
  file.Update([&](IniFile& edits) {
    const SectionFormatChoice choice =
        ChooseSectionFormat(services.DateFormats, edits.SectionNames(), today);
    // Kept for after the update, so that nothing is printed while the diary is being worked on,
    // and an update that throws leaves no notes behind.
    notes = choice.Notes;
    notes.insert(notes.end(), choice.Unread.begin(), choice.Unread.end());
    report = import(edits, choice, today);
    // FinishSave has to follow the import, as it works on the diary with the new minutes in it.
    // When nothing changed it is skipped, and check stays as the caller made it.
    if (changes(report)) check = FinishSave(edits, choice.Format, today);
  });
  Tell(services, notes);
  return report;
}

}  // namespace

void ImportLogs(const std::vector<LogFile>& logs, const CliServices& services,
                const std::string& diary, bool dry_run) {
  // Calls from all the logs go into one list, so a log that fails to read throws here, before the
  // diary is opened.
  std::vector<Call> calls;
  for (const LogFile& log : logs) {
    const std::vector<Call> read = log.log->Read(log.path, services.Files);
    calls.insert(calls.end(), read.begin(), read.end());
  }
  PlanCheck check;
  const ImportReport report = ImportInto<ImportReport>(
      services, diary,
      [&](IniFile& file, const SectionFormatChoice& choice, const TDate& today) {
        // LocalDayOf decides which day a call counts for, by the local clock.
        return ImportCalls(file, calls, choice, today, LocalDayOf, dry_run);
      },
      [&](const ImportReport& done) { return !dry_run && done.Calls > 0; }, check);
  TellImport(services, report, dry_run);
  WarnOfPlan(services, check);
}

void ImportExportFile(const std::string& path, const CliServices& services,
                      const std::string& diary, bool dry_run) {
  const std::vector<DiaryDay> days = ReadExportDays(path, services.Files);
  PlanCheck check;
  const DaysReport report = ImportInto<DaysReport>(
      services, diary,
      [&](IniFile& file, const SectionFormatChoice& choice, const TDate& today) {
        // The same steps as for calls, but a day counts as a change here when it is in Added; a
        // file whose days are all held already leads to no FinishSave.
        return ImportDays(file, days, choice, today, dry_run);
      },
      [&](const DaysReport& done) { return !dry_run && !done.Added.empty(); }, check);
  TellImport(services, report, dry_run);
  WarnOfPlan(services, check);
}

}  // namespace zelvo::cli
