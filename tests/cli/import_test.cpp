// zelvo-cli import on each application's call log, laid out as the application writes
// it: a connected call's length rounded up to whole minutes on the local day it
// started, nothing for a missed one, none counted twice, and a log that cannot be read
// refused with nothing written.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "call_log_stores.h"
#include "cli_diary.h"
#include "cli_run.h"
#include "core/calendar.h"
#include "log_writer.h"
#include "support/scoped_variable.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::IsoMoment;
using testing::kDiary;
using testing::kToday;
using testing::ReadBytes;
using testing::RunCli;
using testing::TempDir;
using testing::WriteBytes;

// The tests' clock is Japan's, nine hours ahead of UTC: a call's day is its local one.
constexpr char kZone[] = "JST-9";

// A moment in UTC seconds from the local (JST) time.
int64_t Jst(const TDate& day, int hour, int minute, int second) {
  // The hour term may be negative and then reaches into the UTC day before: 08:30 gives -3600 +
  // 1800 = -1800 s, which is 23:30 UTC on the previous day.
  return DayNumber(day) * 86400 + (hour - 9) * 3600 + minute * 60 + second;
}

// A call as every log can tell it: when it started, when it was answered (0: never),
// and how long it then lasted.
struct TestCall {
  int64_t start;
  int64_t answered;
  int64_t seconds;
};

// The calls of every case: a 181 s call at 08:30 on the 18th, which is the 17th in
// UTC; a call of exactly a minute; a missed one, which rang for 30 s; and one from
// 23:58:30 on the 17th to 00:01:31 on the 18th.
const std::vector<TestCall> kCalls = {
    {Jst({2026, 12, 18}, 8, 29, 50), Jst({2026, 12, 18}, 8, 30, 0), 181},
    {Jst({2026, 12, 18}, 10, 0, 0), Jst({2026, 12, 18}, 10, 0, 5), 60},
    {Jst({2026, 12, 18}, 11, 0, 0), 0, 0},
    {Jst({2026, 12, 17}, 23, 58, 20), Jst({2026, 12, 17}, 23, 58, 30), 181},
};

// Each application's log of calls, in its own layout, at path.
struct Source {
  // Both the argument that import takes and the first part of the keys it leaves in the diary.
  const char* name;
  const char* file;
  std::function<void(const std::string& path, const std::vector<TestCall>& calls)> make;
};

// The order matters: later tests pick a log by its index, 0 for gnome-calls, 1 for linphone, 2 for
// plasma-dialer and 3 for twinkle.
const Source kSources[] = {
    {"gnome-calls", "records.db",
     [](const std::string& path, const std::vector<TestCall>& calls) {
       std::vector<testing::GnomeCall> rows;
       for (const TestCall& c : calls) {
         // Fractions of a second, as g_time_val_to_iso8601 writes them: the answered
         // part lasts c.seconds less a tenth.
         if (c.answered == 0) {
           // A missed call has an end 30 s after its start but no answered time, and that gap
           // alone marks it as missed. Measuring from the start would count a minute for it.
           rows.push_back({IsoMoment(c.start, ".250000", false), std::nullopt,
                           IsoMoment(c.start + 30, ".250000", false)});
         } else {
           // From .5 to .4 a call of 181 s lasts 180.9 s and one of 60 s lasts 59.9 s. The keys
           // expected in the diary still say 181 and 60, and the start without its quarter second,
           // so the fractions must not cost a second.
           rows.push_back({IsoMoment(c.start, ".250000", false),
                           IsoMoment(c.answered, ".500000", false),
                           IsoMoment(c.answered + c.seconds, ".400000", false)});
         }
       }
       testing::MakeGnomeCallsLog(path, rows);
     }},
    {"linphone", "call-history.db",
     [](const std::string& path, const std::vector<TestCall>& calls) {
       std::vector<testing::LinphoneCall> rows;
       for (const TestCall& c : calls) {
         // A missed call's duration counts from its start: its status tells it apart.
         rows.push_back(c.answered == 0 ? testing::LinphoneCall{c.start, 0, 30, 2}
                                        : testing::LinphoneCall{c.start, c.answered,
                                                                static_cast<int>(c.seconds), 0});
       }
       testing::MakeLinphoneLog(path, rows);
     }},
    {"plasma-dialer", "calls.sqlite",
     [](const std::string& path, const std::vector<TestCall>& calls) {
       std::vector<testing::PlasmaCall> rows;
       for (const TestCall& c : calls) {
         // This layout takes just a start and a duration, so c.answered is left out and a missed
         // call shows only by its 0 seconds.
         rows.push_back({IsoMoment(c.start, ".250", true), static_cast<int>(c.seconds)});
       }
       testing::MakePlasmaDialerLog(path, rows);
     }},
    {"twinkle", "twinkle.ch",
     [](const std::string& path, const std::vector<TestCall>& calls) {
       std::vector<testing::TwinkleCall> rows;
       for (const TestCall& c : calls) {
         // The record holds times and no duration: a connected call's length is its end less its
         // answer. A missed one has 0 for the answer and an end 30 s after the start, so end less
         // answer would be meaningless there.
         rows.push_back(
             {c.start, c.answered, c.answered == 0 ? c.start + 30 : c.answered + c.seconds});
       }
       WriteBytes(path, testing::TwinkleLog(rows));
     }},
};

// The key under which import remembers a call: source, start and length in seconds, joined by
// colons. The start is when the call began to ring, not when it was answered, so the first call is
// keyed by 08:29:50. The test builds the keys itself to pin this format, as a change to it would
// make calls in existing diaries count again.
std::string Identity(const char* source, const TestCall& call) {
  return std::string(source) + ":" + std::to_string(call.start) + ":" +
         std::to_string(call.seconds);
}

TEST(ImportTest, ConnectedCallsCountRoundedUpOnTheirLocalDayOnceEach) {
  // Fixes the local time zone, on which the expected days depend. Under UTC the call answered at
  // 08:30 on the 18th would land on the 17th.
  const testing::ScopedTimeZone zone(kZone);
  for (const Source& source : kSources) {
    SCOPED_TRACE(source.name);
    TempDir dir;
    const std::string diary = dir / "Zelvo.ini";
    WriteBytes(diary, kDiary);
    source.make(dir / source.file, kCalls);
    const std::vector<std::string> import = {"import", source.name, "--from", dir / source.file};

    const testing::CliResult first = RunCli(import, kToday, diary);
    ASSERT_EQ(first.status, 0) << first.err;
    // The missed call is passed over without a word, unlike the skipped calls of a later test,
    // which are named on the error stream.
    EXPECT_EQ(first.err, "");
    // 4 + 1 minutes on top of the 20 typed on the 18th, 4 on the 17th.
    EXPECT_EQ(first.out,
              "Imported 3 calls, 9 minutes, into 2026-12-17, 2026-12-18; 2026-12-18 already held "
              "minutes, which these are added to.\n");
    // The 181 s calls take 4 minutes, since one second past three minutes starts a fourth, and the
    // 60 s call takes exactly 1. The call that runs past midnight puts all 4 on the 17th, where it
    // started. That new day is appended after 18, not sorted in. kCalls[2], the missed one, leaves
    // no key. The same save moves September into the history and copies October and November
    // there, while December stays in its section alone.
    EXPECT_EQ(ReadBytes(diary),
              "[2026/10/01]\r\n10=100\r\n"
              "[2026/11/01]\r\n30=7\r\n"
              "[2026/12/01]\r\n01=1\r\n18=25\r\n17=4\r\n"
              "[Zelvo imports]\r\n" +
                  Identity(source.name, kCalls[0]) + "=2026-12-18\r\n" +
                  Identity(source.name, kCalls[1]) + "=2026-12-18\r\n" +
                  Identity(source.name, kCalls[3]) +
                  "=2026-12-17\r\n"
                  "[Zelvo history 2026]\r\n2026-09-05=9\r\n2026-10-10=100\r\n2026-11-30=7\r\n");

    // Again, from the same log or a copy of it elsewhere: nothing more.
    const std::string once = *ReadBytes(diary);
    // A hard link gives the same log a second path, so the run below shows that a call is
    // recognised by its key and not by where its log lies.
    ASSERT_EQ(::link((dir / source.file).c_str(), (dir / "copy").c_str()), 0);
    const testing::CliResult again =
        RunCli({"import", source.name, "--from", dir / "copy"}, kToday, diary);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "Imported 0 calls, 0 minutes (3 calls imported before).\n");
    EXPECT_EQ(ReadBytes(diary), once);
  }
}

TEST(ImportTest, ADryRunListsEachDaysGainAndWritesNothing) {
  const testing::ScopedTimeZone zone(kZone);
  TempDir dir;
  const std::string diary = dir / "Zelvo.ini";
  WriteBytes(diary, kDiary);
  kSources[0].make(dir / "records.db", kCalls);
  const testing::CliResult result =
      RunCli({"import", "gnome-calls", "--from", dir / "records.db", "--dry-run"}, kToday, diary);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "2026-12-17: would add 4 minutes\n"
            "2026-12-18: would add 5 minutes\n"
            "Would import 3 calls, 9 minutes, into 2026-12-17, 2026-12-18; 2026-12-18 already "
            "held minutes, which these are added to.\n");
  // Not even September has moved to the history, as it would in a real import's save.
  EXPECT_EQ(ReadBytes(diary), kDiary);
  // The -shm and -wal files belong to SQLite's WAL mode. Beyond them the dry run may leave nothing
  // behind, such as a half-written diary.
  EXPECT_EQ(testing::ListDirectory(dir.path()),
            "Zelvo.ini records.db records.db-shm records.db-wal");
}

TEST(ImportTest, CallsAfterTodayOrBeforeTheShownMonthsWithoutHistoryAreNamed) {
  const testing::ScopedTimeZone zone(kZone);
  TempDir dir;
  const std::string diary = dir / "Zelvo.ini";
  // With today on 18 December the shown months are October to December. Older days would go to the
  // history, so only with it off is there no place for them.
  WriteBytes(diary, std::string(kDiary) + "[Zelvo settings]\r\nhistory=off\r\n");
  // Five seconds into the 19th in Japan is still 15:00:05 on the 18th in UTC, so comparing UTC
  // days would let this call in.
  const int64_t tomorrow = Jst({2026, 12, 19}, 0, 0, 5);
  const int64_t august = Jst({2026, 8, 31}, 23, 0, 0);
  const int64_t october = Jst({2026, 10, 1}, 7, 0, 0);
  // Lengths run from answer to end: 70 - 4 = 66 s and 61 - 1 = 60 s, as the messages say, and 30
  // s, which rounds up to the one minute imported. The last call is on 1 October, the earliest day
  // still shown.
  WriteBytes(dir / "twinkle.ch", testing::TwinkleLog({{tomorrow, tomorrow + 4, tomorrow + 70},
                                                      {august, august + 1, august + 61},
                                                      {october, october, october + 30}}));
  const testing::CliResult result =
      RunCli({"import", "twinkle", "--from", dir / "twinkle.ch"}, kToday, diary);
  // Skipped calls are reported but are no failure: the rest is imported and the status stays 0.
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err,
            "zelvo-cli: skipped the twinkle call of 2026-12-19 00:00 (66 s): it lies after "
            "today, so the clock was wrong\n"
            "zelvo-cli: skipped the twinkle call of 2026-08-31 23:00 (60 s): it lies before the "
            "three shown months, and the diary keeps no history (history=off)\n");
  EXPECT_EQ(result.out, "Imported 1 call, 1 minute, into 2026-10-01.\n");
}

TEST(ImportTest, ALogThatCannotBeReadIsRefusedWithNothingWritten) {
  TempDir dir;
  const std::string diary = dir / "Zelvo.ini";
  const std::string garbled = dir / "garbled";
  // The explicit length keeps the NUL that ends SQLite's 16-byte header string. With 4080 more
  // bytes the file is 4096 long, a full page, so it is refused for its content and not for being
  // short.
  WriteBytes(garbled, std::string("SQLite format 2\0", 16) + std::string(4080, '\x7f'));
  const std::string text = dir / "text";
  // A call record without the header line that should come first. The twinkle reader refuses it
  // for its layout, the plasma-dialer reader because it is no database.
  WriteBytes(text, "1797551910|1797551920|1797552101|out\n");
  const std::string other = dir / "other.db";
  // A sound database that fails the three SQLite readers at different checks: it has no
  // call_history table, its calls table lacks answered, and its History table lacks duration.
  testing::RunSql(other,
                  "CREATE TABLE calls (id INTEGER PRIMARY KEY, start TEXT, stop TEXT);"
                  "CREATE TABLE History (id INTEGER PRIMARY KEY, startedAt DATETIME);");
  const std::string bad_row = dir / "bad-row.db";
  // The columns are all there, so the layout passes and the failure comes only when the row's
  // value is read as a time.
  testing::MakeGnomeCallsLog(bad_row,
                             {{"2026-12-17T10:00:00Z", "yesterday", "2026-12-17T10:05:00Z"}});
  const std::string bad_line = dir / "bad-line.ch";
  WriteBytes(bad_line, testing::TwinkleLog({{1797551910, 1797551920, 1797552101}}) + "17975|out\n");
  const std::string bad_csv = dir / "bad.csv";
  WriteBytes(bad_csv, "date,minutes\n2026-12-01,5\n2026-12-02;7\n");
  const struct {
    std::vector<std::string> arguments;
    // Matched as a part of the error text. Most cases begin with the path, to pin that the message
    // names the file, and some stop before the end of the message.
    std::string reason;
  } cases[] = {
      {{"gnome-calls", "--from", dir / "none.db"}, dir / "none.db: there is no such file"},
      {{"linphone", "--from", dir.path()}, dir.path() + ": Is a directory"},
      {{"gnome-calls", "--from", garbled},
       garbled + ": it is damaged or of another kind (file is not a database)"},
      {{"plasma-dialer", "--from", text}, text + ": it is damaged or of another kind"},
      {{"linphone", "--from", other},
       other + ": it is not laid out as its application writes it (no table call_history)"},
      {{"gnome-calls", "--from", other}, "(no column answered in table calls)"},
      {{"plasma-dialer", "--from", other}, "(no column duration in table History)"},
      {{"gnome-calls", "--from", bad_row},
       bad_row + ": it is damaged or of another kind (row 1: answered is 'yesterday')"},
      {{"twinkle", "--from", text},
       text + ": it is not laid out as its application writes it (its first line is not"},
      {{"twinkle", "--from", bad_line},
       bad_line + ": it is damaged or of another kind (line 3 is no call record)"},
      {{"csv", "--from", bad_csv},
       bad_csv + ": it is damaged or of another kind (line 3 is no YYYY-MM-DD,MINUTES)"},
      {{"csv", "--from", other}, other + ": it is damaged or of another kind (line 1 is no"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"import"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    // Restores the diary before the run, so a case that wrongly wrote to it cannot spoil the next.
    WriteBytes(diary, kDiary);
    const testing::CliResult result = RunCli(arguments, kToday, diary);
    const std::string shown = ::testing::PrintToString(arguments);
    // Status 1 is for a log that fails to read; a command line that is itself wrong gives 2.
    EXPECT_EQ(result.status, 1) << shown;
    EXPECT_NE(result.err.find("zelvo-cli: cannot read the call log "), std::string::npos)
        << shown << result.err;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << shown << ": " << result.err;
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_EQ(ReadBytes(diary), kDiary) << shown;
  }
}

// The phone application open, writing its log: what it has committed is read (in WAL
// mode from the -wal file, which holds it until a checkpoint), what it is writing is
// not, and its commit, which waits for nobody, goes through.
TEST(ImportTest, ALogBeingWrittenIsReadAsCommittedAndNeverHoldsTheWriterBack) {
  const testing::ScopedTimeZone zone(kZone);
  const int64_t nine = Jst(kToday, 9, 0, 0);
  const struct {
    const char* source;
    const char* file;
    std::function<void(const std::string&)> make;
    std::string first, second;  // inserts of a 181 s and a 60 s call
  } cases[] = {
      {"gnome-calls", "records.db",
       [](const std::string& path) { testing::MakeGnomeCallsLog(path, {}); },
       testing::GnomeCallsInsert({IsoMoment(nine, "", false), IsoMoment(nine, "", false),
                                  IsoMoment(nine + 181, "", false)}),
       testing::GnomeCallsInsert({IsoMoment(nine + 600, "", false),
                                  IsoMoment(nine + 600, "", false),
                                  IsoMoment(nine + 660, "", false)})},
      {"linphone", "call-history.db",
       [](const std::string& path) { testing::MakeLinphoneLog(path, {}); },
       testing::LinphoneInsert({nine, nine, 181, 0}),
       testing::LinphoneInsert({nine + 600, nine + 600, 60, 0})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    TempDir dir;
    const std::string diary = dir / "Zelvo.ini";
    const std::string log = dir / c.file;
    c.make(log);
    testing::LogWriter writer(log);
    // Run outside a transaction, so SQLite commits the 181 s call at once.
    ASSERT_EQ(writer.Run(c.first), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock straight away and the transaction is left open, so the
    // import below meets a log with a writer in the middle of its work.
    ASSERT_EQ(writer.Run("BEGIN IMMEDIATE;" + c.second), SQLITE_OK);

    const std::vector<std::string> import = {"import", c.source, "--from", log};
    const testing::CliResult first = RunCli(import, kToday, diary);
    EXPECT_EQ(first.status, 0) << first.err;
    // Only the committed call is seen, 181 s as 4 minutes. The diary did not exist before, so
    // nothing is said of minutes already held.
    EXPECT_EQ(first.out, "Imported 1 call, 4 minutes, into 2026-12-18.\n");
    // A read lock that import failed to give up could make this commit return SQLITE_BUSY.
    EXPECT_EQ(writer.Run("COMMIT;"), SQLITE_OK);

    const testing::CliResult second = RunCli(import, kToday, diary);
    // The first call is known by its key and the 60 s one, committed since, adds 1 minute. The
    // 18th now holds the 4 minutes of the first import, hence the added remark.
    EXPECT_EQ(second.out,
              "Imported 1 call, 1 minute, into 2026-12-18 (1 call imported before); 2026-12-18 "
              "already held minutes, which these are added to.\n");
  }
}

// import all: every log at its usual place, the Flatpak's among them; none anywhere is
// an error that says where it looked.
TEST(ImportTest, AllReadsEveryLogAtItsUsualPlace) {
  const testing::ScopedTimeZone zone(kZone);
  TempDir dir;
  const std::string home = dir / "home";
  // Points the search at an empty home, so that no real call log of the user running the tests is
  // read. Without XDG_DATA_HOME the data folder is .local/share below it.
  const testing::ScopedVariable home_variable("HOME", home.c_str());
  const testing::ScopedVariable data_home("XDG_DATA_HOME", nullptr);
  const std::string diary = dir / "Zelvo.ini";
  const std::vector<std::string> all = {"import", "all"};
  const testing::CliResult none = RunCli(all, kToday, diary);
  EXPECT_EQ(none.status, 1);
  // The text stops after the second place with a comma, so the list goes on but its remaining
  // places are not pinned here.
  EXPECT_NE(none.err.find("zelvo-cli: found no call log; looked for " + home +
                          "/.local/share/calls/records.db, " + home +
                          "/.var/app/org.gnome.Calls/data/calls/records.db, "),
            std::string::npos)
      << none.err;
  // A single source names only its own place, not those of the others.
  EXPECT_EQ(RunCli({"import", "twinkle"}, kToday, diary).err,
            "zelvo-cli: found no call log; looked for " + home + "/.twinkle/twinkle.ch\n");
  // Finding no log must not create a diary.
  EXPECT_FALSE(ReadBytes(diary));

  const int64_t nine = Jst(kToday, 9, 0, 0);
  // The plain .local/share/calls folder is not made, so the gnome-calls log can only be found at
  // its Flatpak place.
  for (const std::string folder : {"/.var/app/org.gnome.Calls/data/calls", "/.local/share/linphone",
                                   "/.local/share/plasmaphonedialer", "/.twinkle"}) {
    std::filesystem::create_directories(home + folder);
  }
  // The calls last 60, 120, 180 and 240 s, whole minutes that add up to 1 + 2 + 3 + 4 = 10.
  kSources[0].make(home + "/.var/app/org.gnome.Calls/data/calls/records.db", {{nine, nine, 60}});
  kSources[1].make(home + "/.local/share/linphone/call-history.db", {{nine + 60, nine + 60, 120}});
  // An answered time of 0 does not make this call a missed one, because the plasma-dialer log is
  // built from the start and the seconds alone.
  kSources[2].make(home + "/.local/share/plasmaphonedialer/calls.sqlite", {{nine + 180, 0, 180}});
  kSources[3].make(home + "/.twinkle/twinkle.ch", {{nine + 360, nine + 360, 240}});
  const testing::CliResult result = RunCli(all, kToday, diary);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Imported 4 calls, 10 minutes, into 2026-12-18.\n");
  EXPECT_EQ(RunCli(all, kToday, diary).out,
            "Imported 0 calls, 0 minutes (4 calls imported before).\n");
}

// A file that export wrote, kept from before the history: its days where the diary has
// none, the others named and left alone.
TEST(ImportTest, AnExportsDaysGoWhereTheDiaryHasNone) {
  TempDir dir;
  const std::string diary = dir / "Zelvo.ini";
  WriteBytes(diary, kDiary);
  WriteBytes(dir / "minutes.csv",
             "date,minutes\n2026-06-01,30\n2026-06-02,31\n2026-06-03,32\n2026-11-30,8\n"
             "2026-12-02,-4\n");
  const std::vector<std::string> import = {"import", "csv", "--from", dir / "minutes.csv"};
  const testing::CliResult result = RunCli(import, kToday, diary);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err,
            "zelvo-cli: left 2026-11-30 as it is: the diary already holds 7 minutes for it\n");
  // The sum leaves out the 8 of 30 November and takes the negative day as it is: 30 + 31 + 32 - 4
  // = 89. Days in a row are shown as a range, a lone day by itself.
  EXPECT_EQ(result.out,
            "Imported 4 days, 89 minutes, into 2026-06-01 to 2026-06-03, 2026-12-02; 1 day left "
            "as the diary holds them.\n");
  // The June days are older than the shown months and go straight to the history, ahead of
  // September in date order, while 2 December goes to its month's section. No imports section
  // appears: a day in a CSV file has no key, and what the diary holds for that day decides.
  EXPECT_EQ(ReadBytes(diary),
            "[2026/10/01]\r\n10=100\r\n"
            "[2026/11/01]\r\n30=7\r\n"
            "[2026/12/01]\r\n01=1\r\n18=20\r\n02=-4\r\n"
            "[Zelvo history 2026]\r\n2026-06-01=30\r\n2026-06-02=31\r\n2026-06-03=32\r\n"
            "2026-09-05=9\r\n2026-10-10=100\r\n2026-11-30=7\r\n");
  const testing::CliResult again = RunCli(import, kToday, diary);
  // All five days now have a value in the diary, so the four just imported are left too, and a
  // second run cannot add them twice.
  EXPECT_EQ(again.out, "Imported 0 days, 0 minutes; 5 days left as the diary holds them.\n");
}

}  // namespace
}  // namespace zelvo
