#include "cli/call_logs/plasma_dialer.h"

#include "cli/call_logs/log_time.h"
#include "cli/call_logs/sqlite_log.h"

// The layout, as Plasma Dialer 23.01 writes it:
// - modem-daemon/src/call-history-database.cpp: the file
//   QStandardPaths::GenericDataLocation/plasmaphonedialer/calls.sqlite (from 23.04,
//   kde-telephony-daemon/src/call-history-database.cpp: plasma-dialer/calls.sqlite),
//   table History created by _migrationV1, a row added when a call ends, startedAt a
//   QDateTime bound through Qt's SQLite driver as its ISO text with milliseconds in
//   local time, "2026-12-17T23:58:30.123", and read back with the same pattern;
// - modem-daemon/src/call-object.cpp and mm-modem-controller.cpp: startedAt when the
//   call begins (QDateTime::currentDateTime()), duration the seconds it was active, 0
//   for a call never taken.
namespace zelvo::cli {

std::vector<std::string> PlasmaDialer::UsualPlaces(const UserFolders& folders) const {
  return {folders.DataHome + "/plasma-dialer/calls.sqlite",
          folders.DataHome + "/plasmaphonedialer/calls.sqlite"};
}

std::vector<Call> PlasmaDialer::Read(const std::string& path, Env& /*files*/) const {
  const std::vector<DatabaseRow> rows = ReadLogTable(path, "History", {"startedAt", "duration"});
  std::vector<Call> calls;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int64_t started = ValueOf(path, "startedAt", i, rows[i][0], IsoMicroseconds);
    const int64_t duration = rows[i][1] ? ValueOf(path, "duration", i, rows[i][1], UnixSeconds) : 0;
    calls.push_back({Source(), SecondOf(started), duration});
  }
  return calls;
}

}  // namespace zelvo::cli
