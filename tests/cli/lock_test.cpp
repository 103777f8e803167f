// Every command under another save's lock: one wait, then the diary's message, and
// nothing written.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "cli_diary.h"
#include "cli_run.h"
#include "support/fault_env.h"
#include "support/lock_holder.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::kDiary;
using testing::kToday;

TEST(LockTest, EachCommandWaitsOnceThenSaysSoAndWritesNothing) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"add", "5"}, " に書き込めません\n"},
      {{"set", "2026-12-18", "5"}, " に書き込めません\n"},
      {{"show"}, " を読み込めません\n"},
      {{"export"}, " を読み込めません\n"},
  };
  const std::unique_ptr<Env> impatient = NewPosixEnv(std::chrono::milliseconds{200});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    testing::TempDir dir;
    const std::string path = dir / "Zelvo.ini";
    testing::WriteBytes(path, kDiary);
    const testing::LockHolder holder(path);
    testing::FaultEnv counting(*impatient);
    const testing::CliResult result =
        RunCli(c.arguments, kToday, path, testing::kJapaneseDates, counting);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, path + c.message);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(counting.lock_waits(), 1);
    EXPECT_EQ(testing::ReadBytes(path), kDiary);
  }
}

}  // namespace
}  // namespace zelvo
