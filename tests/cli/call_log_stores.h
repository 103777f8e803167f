#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Call logs as their applications lay them out, built by the tests with the tables'
// exact DDL and values written as each application writes them.
namespace zelvo::testing {

// Runs SQL on an SQLite database, created when missing; fails the test on an error.
void RunSql(const std::string& path, const std::string& sql);

// A moment, in Unix seconds, as ISO 8601 text to the second and then fraction, such as
// ".250000": in UTC with a "Z", or in local time without a zone when local.
std::string IsoMoment(int64_t seconds, const char* fraction, bool local);

// GNOME Calls' records.db, in WAL mode as libgom leaves it, with its calls: each moment
// ISO 8601 text, such as "2026-12-17T14:58:30.123456Z"; no answered for a call never
// taken, no end for one still going on.
struct GnomeCall {
  std::string start;
  std::optional<std::string> answered;
  std::optional<std::string> end;
};
void MakeGnomeCallsLog(const std::string& path, const std::vector<GnomeCall>& calls);
std::string GnomeCallsInsert(const GnomeCall& call);

// Linphone's call-history.db, in SQLite's default rollback mode, as liblinphone leaves it.
struct LinphoneCall {
  int64_t start_time = 0;      // Unix seconds
  int64_t connected_time = 0;  // 0 for a call never connected
  int duration = 0;
  int status = 0;  // 0 took place, 1 aborted, 2 missed, 3 declined
};
void MakeLinphoneLog(const std::string& path, const std::vector<LinphoneCall>& calls);
std::string LinphoneInsert(const LinphoneCall& call);

// Plasma Dialer's calls.sqlite, with startedAt in local time as Qt's driver writes it,
// "2026-12-17T23:58:30.123".
struct PlasmaCall {
  std::string started_at;
  int duration = 0;  // seconds active, 0 for a call never taken
};
void MakePlasmaDialerLog(const std::string& path, const std::vector<PlasmaCall>& calls);

// Twinkle's twinkle.ch text with these calls (Unix seconds; answer 0 for a call never
// answered).
struct TwinkleCall {
  int64_t start = 0;
  int64_t answer = 0;
  int64_t end = 0;
};
std::string TwinkleLog(const std::vector<TwinkleCall>& calls);

}  // namespace zelvo::testing
