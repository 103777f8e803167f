#include "cli/call_logs/gnome_calls.h"

#include "cli/call_logs/log_time.h"
#include "cli/call_logs/sqlite_log.h"

// The layout, as GNOME Calls 44 writes it through libgom 0.4:
// - src/calls-record-store.c: the file records.db in g_get_user_data_dir()/calls
//   (APP_DATA_NAME), a row inserted when a call starts with "start", stamped "answered"
//   when it is taken and "end" when it ends (each g_date_time_new_now_utc());
// - src/calls-call-record.c: the resource's table "calls" and its properties id, target,
//   inbound, start, answered, end, and protocol from version 2;
// - gom's gom/gom-command-builder.c: the table's DDL, a GDateTime as a BLOB column;
//   gom/gom-command.c: a GDateTime bound as g_time_val_to_iso8601() text, such as
//   "2026-12-17T23:58:30.123456Z"; gom/gom-repository.c: journal_mode WAL.
// A call that was never answered has answered NULL; one still going on has end NULL.
namespace zelvo::cli {

std::vector<std::string> GnomeCalls::UsualPlaces(const UserFolders& folders) const {
  return {folders.DataHome + "/calls/records.db",
          folders.Home + "/.var/app/org.gnome.Calls/data/calls/records.db"};
}

std::vector<Call> GnomeCalls::Read(const std::string& path, Env& /*files*/) const {
  const std::vector<DatabaseRow> rows = ReadLogTable(path, "calls", {"start", "answered", "end"});
  std::vector<Call> calls;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& [start_text, answered_text, end_text] =
        std::tie(rows[i][0], rows[i][1], rows[i][2]);
    if (!end_text) continue;  // still going on
    const int64_t start = ValueOf(path, "start", i, start_text, IsoMicroseconds);
    const int64_t end = ValueOf(path, "end", i, end_text, IsoMicroseconds);
    const int64_t seconds =
        answered_text
            ? SecondsBetween(ValueOf(path, "answered", i, answered_text, IsoMicroseconds), end)
            : 0;
    calls.push_back({Source(), SecondOf(start), seconds});
  }
  return calls;
}

}  // namespace zelvo::cli
