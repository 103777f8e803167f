/*
 * Builds sample call logs in the layouts of four calling programs. For the three kept in SQLite,
 * the table definitions and one INSERT per call are joined into a single SQL string, which RunSql
 * executes on the given path; the fourth is plain text that is returned for the caller to store.
 * The GNOME Calls and Linphone databases need a path with no such log yet, because adding a column
 * a second time is an error. Their INSERT builders can also be used alone, once the tables exist.
 */
#include "call_log_stores.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>

namespace zelvo::testing {
namespace {

// Turns an optional into an SQL literal, so a missing moment becomes a real NULL and not a text.
// The value goes between the quotes unescaped and must hold no single quote.
std::string Text(const std::optional<std::string>& value) {
  return value ? "'" + *value + "'" : "NULL";
}

}  // namespace

// For example, 0 with ".250000" gives 1970-01-01T00:00:00.250000Z in UTC. In local time the result
// depends on the time zone of the process.
std::string IsoMoment(int64_t seconds, const char* fraction, bool local) {
  const std::time_t moment = seconds;
  std::tm parts{};
  local ? localtime_r(&moment, &parts) : gmtime_r(&moment, &parts);
  char text[40];
  // strftime knows nothing finer than a second, so the fraction is appended afterwards. The 19
  // characters of a four-digit year's moment fit the buffer easily.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  return text + std::string(fraction) + (local ? "" : "Z");
}

// ASSERT_EQ leaves this function but not its caller, so a test carries on after a failed open with
// the failure recorded.
void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK) << path;
  char* error = nullptr;
  // Runs the statements in order and stops at the first that fails. The error text is then
  // allocated by SQLite and must be released with sqlite3_free, which accepts null after a
  // success.
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(code, SQLITE_OK) << (error ? error : "") << "\n" << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

// libgom 0.4's migration to GNOME Calls' version 2: gom-repository.c's pragmas and
// version table, gom-command-builder.c's CREATE TABLE of version 1 and ALTER TABLE of
// the property new in version 2, spaces and quotes as it writes them.
void MakeGnomeCallsLog(const std::string& path, const std::vector<GnomeCall>& calls) {
  // The journal mode has to be set before BEGIN, since SQLite can't switch to WAL inside a
  // transaction. The quotes around 'end' are needed too, because END is a keyword.
  std::string sql =
      "CREATE TABLE IF NOT EXISTS _gom_version (version INTEGER);"
      "PRAGMA synchronous = NORMAL;"
      "PRAGMA journal_mode = WAL;"
      "BEGIN;"
      "CREATE TABLE IF NOT EXISTS  'calls' ('id' INTEGER PRIMARY KEY AUTOINCREMENT,"
      "'target' TEXT,'inbound' INTEGER,'start' BLOB,'answered' BLOB,'end' BLOB);"
      "INSERT INTO _gom_version (version) VALUES (1);"
      "ALTER TABLE  'calls'  ADD COLUMN 'protocol' TEXT;"
      "INSERT INTO _gom_version (version) VALUES (2);"
      "COMMIT;";
  for (const GnomeCall& call : calls) sql += GnomeCallsInsert(call);
  RunSql(path, sql);
}

std::string GnomeCallsInsert(const GnomeCall& call) {
  return "INSERT INTO 'calls' ('target', 'inbound', 'start', 'answered', 'end', 'protocol') "
         "VALUES ('+4930123456', 1, " +
         Text(call.start) + ", " + Text(call.answered) + ", " + Text(call.end) + ", 'tel');";
}

// coreapi/call_log.c: linphone_create_call_log_table and linphone_update_call_log_table.
void MakeLinphoneLog(const std::string& path, const std::vector<LinphoneCall>& calls) {
  std::string sql =
      "CREATE TABLE IF NOT EXISTS call_history ("
      "id             INTEGER PRIMARY KEY AUTOINCREMENT,"
      "caller         TEXT NOT NULL,"
      "callee         TEXT NOT NULL,"
      "direction      INTEGER,"
      "duration       INTEGER,"
      "start_time     TEXT NOT NULL,"
      "connected_time TEXT NOT NULL,"
      "status         INTEGER,"
      "videoEnabled   INTEGER,"
      "quality        REAL"
      ");"
      "ALTER TABLE call_history ADD COLUMN call_id TEXT;"
      "ALTER TABLE call_history ADD COLUMN refkey TEXT;";
  for (const LinphoneCall& call : calls) sql += LinphoneInsert(call);
  RunSql(path, sql);
}

// linphone_core_store_call_log's statement: the times as integers into TEXT columns.
std::string LinphoneInsert(const LinphoneCall& call) {
  // No columns are named, so the twelve values must follow the table's order, with duration before
  // the two times and call_id and refkey last. The NULL in front lets SQLite assign the id. A call
  // never connected stores 0 as its connected_time, which the NOT NULL column accepts.
  return "INSERT INTO call_history VALUES(NULL,'sip:me@example.org','sip:you@example.org',0," +
         std::to_string(call.duration) + "," + std::to_string(call.start_time) + "," +
         std::to_string(call.connected_time) + "," + std::to_string(call.status) +
         ",0,-1.000000,'a84c1f',NULL);";
}

// modem-daemon/src/call-history-database.cpp: _migrate and _migrationV1.
void MakePlasmaDialerLog(const std::string& path, const std::vector<PlasmaCall>& calls) {
  std::string sql =
      "CREATE TABLE IF NOT EXISTS Metadata (migrationId INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS History( id INTEGER PRIMARY KEY AUTOINCREMENT, "
      "protocol TEXT, account TEXT, provider TEXT, communicationWith TEXT, "
      "direction INTEGER, state INTEGER, stateReason INTEGER, callAttemptDuration INTEGER, "
      "startedAt DATETIME, duration INTEGER );"
      "INSERT INTO Metadata (migrationId) VALUES (2);";
  for (const PlasmaCall& call : calls) {
    // Apart from the id, rows differ in startedAt and duration alone, so a call never taken can be
    // told only by its duration of 0.
    sql +=
        "INSERT INTO History (protocol, account, provider, communicationWith, direction, state, "
        "stateReason, callAttemptDuration, startedAt, duration) VALUES ('tel', 'modem', 'Carrier', "
        "'+4930123456', 1, 7, 3, 12, '" +
        call.started_at + "', " + std::to_string(call.duration) + ");";
  }
  RunSql(path, sql);
}

std::string TwinkleLog(const std::vector<TwinkleCall>& calls) {
  std::string text =
      "# time_start|time_answer|time_end|direction|from_display|from_uri|from_organization|"
      "to_display|to_uri|to_organization|reply_to_display|reply_to_uri|referred_by_display|"
      "referred_by_uri|subject|rel_cause|invite_resp_code|invite_resp_reason|far_end_device|"
      "user_profile\n";
  // Each line has the header's 20 fields. The escaped separator in the display name belongs to its
  // field, so splitting at every bar would give 21 and shift all that follows. An answer of 0 also
  // selects the failure fields, 486 and Busy Here.
  for (const TwinkleCall& call : calls) {
    // A display name with the separator in it, escaped as record_file.hpp does.
    text += std::to_string(call.start) + "|" + std::to_string(call.answer) + "|" +
            std::to_string(call.end) +
            "|out|Zelvo \\| Office|sip:me@example.org||Anna|sip:anna@example.org|||||||" +
            (call.answer ? "remote user|200|OK" : "failure|486|Busy Here") + "|Twinkle/1.10.2|me\n";
  }
  return text;
}

}  // namespace zelvo::testing
