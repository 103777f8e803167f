/*
 * Checks what the user asked to import and passes it on to the right worker. A file that export
 * wrote goes to ImportExportFile; call logs are first looked up by LogsOf, then imported once by
 * ImportLogs or kept under watch by WatchLogs. Combinations of source and options that make no
 * sense are refused before a log or the diary is opened.
 */
#include "cli/import.h"

#include <memory>

#include "cli/call_logs/all_call_logs.h"
#include "cli/cli_text.h"
#include "cli/import_run.h"
#include "cli/import_watch.h"
#include "cli/usage_error.h"

namespace zelvo::cli {
namespace {

// Every log of the source at its usual places, or the one given. A source with no log
// anywhere is an error naming where it looked.
std::vector<LogFile> LogsOf(const std::vector<std::unique_ptr<CallLog>>& kinds,
                            const std::string& source, const std::optional<std::string>& from,
                            Env& files) {
  std::vector<LogFile> logs;
  std::string looked;
  for (const auto& kind : kinds) {
    if (source != "all" && kind->Source() != source) continue;
    // A given path ends the search at the first kind that matches, without a Stat. Run has refused
    // --from with "all" by now, so the kind is the one the user named.
    if (from) return {{kind.get(), *from}};
    for (const std::string& place : kind->UsualPlaces(CurrentUserFolders())) {
      // Places are noted whether or not a log is there, so that the error below can list them all.
      // A source may yield several logs, one for each place that exists.
      looked += (looked.empty() ? "" : ", ") + place;
      if (files.Stat(place)) logs.push_back({kind.get(), place});
    }
  }
  if (logs.empty()) throw CallLogError(CallLogError::Why::kNoneFound, looked, "");
  return logs;
}

// Joins the names the call logs give themselves, so the help text follows the list of kinds
// without being edited.
QString Sources(const std::vector<std::unique_ptr<CallLog>>& kinds) {
  QString names;
  for (const auto& kind : kinds) {
    names += (names.isEmpty() ? "" : ", ") + QString::fromStdString(kind->Source());
  }
  return names;
}

}  // namespace

Import::Import() {
  name = "import";
  description =
      CliText::tr("Adds the calls of a phone's call log, each rounded up to whole minutes.");
  positionalArguments = {
      {"SOURCE",
       CliText::tr("%1, or all for every call log at its usual place; csv for a file that "
                   "export wrote. Each connected call counts its length rounded up to whole "
                   "minutes, as carriers bill, on the day it started; missed, rejected and "
                   "zero-length calls count nothing, and no call counts twice.")
           .arg(Sources(AllCallLogs()))}};
  options = {{"from", CliText::tr("Reads the log, or the csv file, at PATH instead."), "PATH"},
             {"dry-run", CliText::tr("Lists what each day would gain, and writes nothing.")},
             {"watch", CliText::tr("Keeps running, and imports each call shortly after it "
                                   "ends, until stopped.")}};
}

void Import::Run(const CommandArguments& arguments, const CliServices& services) const {
  const std::string source = Bytes(arguments.positional[0]);
  const bool dry_run = arguments.IsSet("dry-run");
  const bool watch = arguments.IsSet("watch");
  const std::optional<std::string> from =
      arguments.IsSet("from") ? std::optional(Bytes(arguments.Value("from"))) : std::nullopt;
  // Owns the call logs that the LogFile entries below point to, so it must outlive logs and the
  // import.
  const auto kinds = AllCallLogs();
  // "all" and "csv" are not call logs and have to be let through by name; any other source must
  // match a kind exactly.
  bool known = source == "all" || source == "csv";
  for (const auto& kind : kinds) known = known || kind->Source() == source;
  if (!known) throw UsageError(Fill(CliText::tr("unknown source '%1'"), {source}));
  if (watch && dry_run)
    throw UsageError(Fill(CliText::tr("--watch and --dry-run exclude each other")));
  if (source == "all" && from)
    throw UsageError(Fill(CliText::tr("--from takes one source, not all")));
  // Handled apart, because this source brings whole days rather than calls: it has no usual place
  // to look in, so it needs --from, and it cannot be watched.
  if (source == "csv") {
    if (!from) throw UsageError(Fill(CliText::tr("csv takes the file as --from PATH")));
    if (watch) throw UsageError(Fill(CliText::tr("--watch takes a call log, not csv")));
    ImportExportFile(*from, services, arguments.diary, dry_run);
    return;
  }
  // Throws when no log is found, so both branches below have at least one to work on.
  const std::vector<LogFile> logs = LogsOf(kinds, source, from, services.Files);
  if (watch) {
    WatchLogs(logs, services, arguments.diary);
  } else {
    ImportLogs(logs, services, arguments.diary, dry_run);
  }
}

}  // namespace zelvo::cli
