// zelvo-cli import --watch as the real program: a call the phone application logs is in
// the diary within seconds, and a stop never leaves the diary half written.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "call_log_stores.h"
#include "platform/local_time.h"
#include "platform/system_clock.h"
#include "running_program.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::IsoMoment;
using testing::ReadBytes;
using testing::TempDir;

// Each wait is for the program's own line; a loaded machine may take long to give it.
constexpr std::chrono::seconds kWait{60};

// A call of today, started just after midnight, which has ended by now whenever the
// test runs, of the given length.
testing::GnomeCall CallOfToday(int64_t offset, int64_t seconds) {
  const int64_t start = UtcOfLocalTime({SystemClock().Today(), 0, 0, 0}) + offset;
  return {IsoMoment(start, "", false), IsoMoment(start, "", false),
          IsoMoment(start + seconds, "", false)};
}

struct Watcher {
  explicit Watcher(const TempDir& dir)
      : program(ZELVO_CLI,
                {"--diary", dir / "Zelvo.ini", "import", "gnome-calls", "--from",
                 dir / "records.db", "--watch"},
                dir / "err") {}
  testing::RunningProgram program;
};

TEST(ImportWatchTest, ACallLoggedMeanwhileIsImportedShortlyAfterItEnds) {
  TempDir dir;
  testing::MakeGnomeCallsLog(dir / "records.db", {CallOfToday(1, 60)});
  Watcher watcher(dir);
  const std::optional<std::string> first = watcher.program.NextLine(kWait);
  ASSERT_TRUE(first) << ReadBytes(dir / "err").value_or("");
  EXPECT_EQ(first->rfind("Imported 1 call, 1 minute, into ", 0), 0u) << *first;

  // GNOME Calls' three writes of a call: started, answered, ended.
  const testing::GnomeCall call = CallOfToday(100, 61);
  testing::RunSql(dir / "records.db", testing::GnomeCallsInsert({call.start, {}, {}}));
  testing::RunSql(dir / "records.db", "UPDATE calls SET answered = '" + *call.answered +
                                          "' WHERE id = 2; UPDATE calls SET end = '" + *call.end +
                                          "' WHERE id = 2;");
  std::optional<std::string> line;
  while ((line = watcher.program.NextLine(kWait)) && line->rfind("Imported 0 calls", 0) == 0) {
  }
  ASSERT_TRUE(line) << ReadBytes(dir / "err").value_or("");
  EXPECT_EQ(line->rfind("Imported 1 call, 2 minutes, into ", 0), 0u) << *line;
  EXPECT_NE(ReadBytes(dir / "Zelvo.ini")->find("=3\r\n"), std::string::npos);

  watcher.program.Signal(SIGTERM);
  EXPECT_EQ(watcher.program.Wait(), 0);
  EXPECT_EQ(ReadBytes(dir / "err"), "");
}

// A stop while a change is being imported waits for the save: the diary holds the call
// or not, whole, and nothing of the save is left beside it.
TEST(ImportWatchTest, AStopNeverLeavesTheDiaryHalfWritten) {
  TempDir dir;
  testing::MakeGnomeCallsLog(dir / "records.db", {CallOfToday(1, 60)});
  Watcher watcher(dir);
  ASSERT_TRUE(watcher.program.NextLine(kWait)) << ReadBytes(dir / "err").value_or("");
  const std::string before = *ReadBytes(dir / "Zelvo.ini");
  testing::RunSql(dir / "records.db", testing::GnomeCallsInsert(CallOfToday(100, 61)));
  watcher.program.Signal(SIGTERM);
  EXPECT_EQ(watcher.program.Wait(), 0);
  const std::string after = *ReadBytes(dir / "Zelvo.ini");
  if (after != before) {
    EXPECT_NE(after.find("=3\r\n"), std::string::npos) << after;
  }
  // No copy of the diary, new or old, beside it; SQLite's own files come and go.
  const std::string names = " " + testing::ListDirectory(dir.path()) + " ";
  EXPECT_EQ(names.find(" Zelvo.ini."), std::string::npos) << names;
}

}  // namespace
}  // namespace zelvo
