// Every command under another save's lock: one wait, then a line saying so, and nothing
// written.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "cli/diary_reason.h"
#include "cli_diary.h"
#include "cli_run.h"
#include "support/fault_env.h"
#include "support/lock_holder.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::kDiary;
using testing::kToday;

// Add and set are expected to fail with the write error's text, show and export with the read
// error's, each for a timed-out lock.
TEST(LockTest, EachCommandWaitsOnceThenSaysSoAndWritesNothing) {
  const struct {
    std::vector<std::string> arguments;
    bool saves;
  } cases[] = {
      {{"add", "5"}, true},
      {{"set", "2026-12-18", "5"}, true},
      {{"show"}, false},
      {{"export"}, false},
  };
  // Each case has to sit out the whole lock wait before it fails, so 200 ms keeps the four of them
  // short.
  const std::unique_ptr<Env> impatient = NewPosixEnv(std::chrono::milliseconds{200});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    testing::TempDir dir;
    const std::string path = dir / "Zelvo.ini";
    testing::WriteBytes(path, kDiary);
    // A named local, as it has to live until the command has run.
    const testing::LockHolder holder(path);
    // A new counter for each case, so that the count below is one command's own: a second try for
    // the lock would make it 2.
    testing::FaultEnv counting(*impatient);
    const testing::CliResult result =
        RunCli(c.arguments, kToday, path, testing::kJapaneseDates, counting);
    EXPECT_EQ(result.status, 1);
    const std::error_code busy = std::make_error_code(std::errc::timed_out);
    EXPECT_EQ(result.err, "zelvo-cli: " +
                              (c.saves ? cli::DiaryErrorText(DiaryWriteError(path, busy))
                                       : cli::DiaryErrorText(DiaryReadError(path, busy))) +
                              "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(counting.lock_waits(), 1);
    EXPECT_EQ(testing::ReadBytes(path), kDiary);
  }
}

}  // namespace
}  // namespace zelvo
