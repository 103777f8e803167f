// Imports of a large call log: reading a GNOME Calls log of N calls, a first import of
// them all into a diary, and a second one that finds them all imported.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "cli/call_logs/gnome_calls.h"
#include "core/calendar.h"
#include "core/day_total.h"
#include "core/imports.h"
#include "platform/env.h"
#include "platform/mem_env.h"
#include "platform/profile_ini_file.h"

namespace zelvo {
namespace {

constexpr TDate kToday{2026, 12, 18};
const SectionFormatRules kRules{"", {"yyyy/mm/dd", "/"}, {}};

TDate UtcDay(int64_t seconds) { return DateOfDayNumber(seconds / 86400); }

std::string Iso(int64_t seconds) {
  const std::time_t moment = seconds;
  std::tm parts{};
  gmtime_r(&moment, &parts);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.250000Z", &parts);
  return text;
}

// A log of n calls, one every 2 hours 37 minutes back from today, as GNOME Calls keeps it.
std::string MakeLog(int n) {
  const std::string path =
      std::filesystem::temp_directory_path() / ("zelvo-bench-records-" + std::to_string(n) + ".db");
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  std::string sql =
      "PRAGMA journal_mode = WAL; BEGIN;"
      "CREATE TABLE IF NOT EXISTS  'calls' ('id' INTEGER PRIMARY KEY AUTOINCREMENT,"
      "'target' TEXT,'inbound' INTEGER,'start' BLOB,'answered' BLOB,'end' BLOB);";
  const int64_t last = DayNumber(kToday) * 86400 + 8 * 3600;
  for (int i = 0; i < n; ++i) {
    const int64_t start = last - int64_t{i} * 157 * 60;
    sql += "INSERT INTO calls (target, inbound, start, answered, end) VALUES ('+49', 1, '" +
           Iso(start) + "', '" + Iso(start + 5) + "', '" + Iso(start + 5 + 30 + (i * 37) % 900) +
           "');";
  }
  sql += "COMMIT;";
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return path;
}

void BM_ReadGnomeCallsLog(benchmark::State& state) {
  const std::string path = MakeLog(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(cli::GnomeCalls().Read(path, PosixEnv()));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadGnomeCallsLog)->Arg(4)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Import(MemEnv& env, const std::vector<Call>& calls) {
  ProfileIniFile diary(env, "/d/Zelvo.ini");
  diary.Update([&](IniFile& file) {
    if (ImportCalls(file, calls, ChooseSectionFormat(kRules, file.SectionNames(), kToday), kToday,
                    UtcDay, false)
            .Calls > 0) {
      FinishSave(file, kRules.Locale, kToday);
    }
  });
}

// The first import of a whole log: every call's minutes and identity into the diary.
void BM_FirstImport(benchmark::State& state) {
  const std::vector<Call> calls =
      cli::GnomeCalls().Read(MakeLog(static_cast<int>(state.range(0))), PosixEnv());
  for (auto _ : state) {
    MemEnv env;
    Import(env, calls);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FirstImport)->Arg(4)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The import the watcher makes after each call: the whole log again, all of it known.
void BM_ImportOfAKnownLog(benchmark::State& state) {
  const std::vector<Call> calls =
      cli::GnomeCalls().Read(MakeLog(static_cast<int>(state.range(0))), PosixEnv());
  MemEnv env;
  Import(env, calls);
  state.counters["diary_bytes"] = static_cast<double>(env.ReadFile("/d/Zelvo.ini")->size());
  for (auto _ : state) Import(env, calls);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportOfAKnownLog)->Arg(4)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo
