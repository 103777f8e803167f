#include "cli/call_logs/linphone.h"

#include "cli/call_logs/log_time.h"
#include "cli/call_logs/sqlite_log.h"

// The layout, as liblinphone 5.1 writes it:
// - coreapi/call_log.c: table call_history (linphone_create_call_log_table), a row
//   inserted when a call ends (linphone_core_store_call_log), start_time and
//   connected_time as Unix seconds into TEXT columns (0 when never connected), status 0
//   (LinphoneCallSuccess, include/linphone/types.h) for a call that took place;
// - src/conference/session/call-session.cpp: duration, seconds since the call was
//   connected (computeDuration), or since it started when it never was;
// - src/core/core.cpp and src/core/paths/paths-linux.cpp: the file
//   ~/.local/share/linphone/call-history.db (LINPHONE_CALL_HISTORY_DB);
// - linphone-desktop 4.4, linphone-app/src/app/paths/Paths.cpp: the same file under
//   QStandardPaths::AppLocalDataLocation, $XDG_DATA_HOME/linphone, and its Flatpak's
//   under ~/.var/app/com.belledonnecommunications.linphone/data/linphone.
namespace zelvo::cli {
namespace {

constexpr char kCallSuccess[] = "0";

}  // namespace

std::vector<std::string> Linphone::UsualPlaces(const UserFolders& folders) const {
  std::vector<std::string> places = {folders.DataHome + "/linphone/call-history.db"};
  if (folders.DataHome != folders.Home + "/.local/share") {
    places.push_back(folders.Home + "/.local/share/linphone/call-history.db");
  }
  places.push_back(folders.Home +
                   "/.var/app/com.belledonnecommunications.linphone/data/linphone/"
                   "call-history.db");
  return places;
}

std::vector<Call> Linphone::Read(const std::string& path, Env& /*files*/) const {
  const std::vector<DatabaseRow> rows =
      ReadLogTable(path, "call_history", {"start_time", "connected_time", "duration", "status"});
  std::vector<Call> calls;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int64_t start = ValueOf(path, "start_time", i, rows[i][0], UnixSeconds);
    const int64_t connected = ValueOf(path, "connected_time", i, rows[i][1], UnixSeconds);
    const int64_t duration = rows[i][2] ? ValueOf(path, "duration", i, rows[i][2], UnixSeconds) : 0;
    const bool took_place = rows[i][3] == kCallSuccess && connected != 0;
    calls.push_back({Source(), start, took_place ? duration : 0});
  }
  return calls;
}

}  // namespace zelvo::cli
