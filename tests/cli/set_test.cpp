/*
 * Checks the bytes the set command leaves in the diary, first as edits of a known saved diary,
 * then in a file created from nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli_diary.h"
#include "cli_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::kDiary;
using testing::kSaved;
using testing::kToday;
using testing::ReadBytes;
using testing::Replaced;
using testing::RunCli;
using testing::TempDir;
using testing::WriteBytes;

// A day of the two complete months shown is kept in the history as it is set.
TEST(SetTest, SetsTheDayWhateverItHeld) {
  // The section header on both sides ties the change to the entry right after it.
  const auto kept = [](const std::string& diary, const std::string& from, const std::string& to) {
    return Replaced(diary, "[Zelvo history 2026]\r\n" + from, "[Zelvo history 2026]\r\n" + to);
  };
  // A 0 stays as 30=0 in the month's section while its history entry goes; the December days
  // change no history entry.
  testing::ExpectSaves({
      {{"set", "2026-12-18", "5"}, Replaced(kSaved, "18=20", "18=5")},
      {{"set", "2026-11-30", "0"},
       Replaced(Replaced(kSaved, "30=7", "30=0"), "2026-11-30=7\r\n", "")},
      {{"set", "2026-10-10", "-3"},
       Replaced(Replaced(kSaved, "10=100", "10=-3"), "2026-10-10=100", "2026-10-10=-3")},
      {{"set", "2026-12-17", "45"}, Replaced(kSaved, "18=20\r\n", "18=20\r\n17=45\r\n")},
      {{"set", "2026-10-01", "--", "-1"},
       kept(Replaced(kSaved, "10=100\r\n", "10=100\r\n01=-1\r\n"), "2026-09-05=9\r\n",
            "2026-09-05=9\r\n2026-10-01=-1\r\n")},
      {{"set", "2026-12-18", "-2147483648"}, Replaced(kSaved, "18=20", "18=-2147483648")},
  });
}

TEST(SetTest, WithoutADiaryCreatesItWithTheOneDay) {
  TempDir dir;
  EXPECT_EQ(RunCli({"set", "2026-11-02", "12", "-q"}, kToday, dir / "Zelvo.ini").status, 0);
  // November is complete on this today, so the 12 goes into the month's section and the history
  // alike.
  EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"),
            "[2026/11/01]\r\n02=12\r\n[Zelvo history 2026]\r\n2026-11-02=12\r\n");
  EXPECT_EQ(testing::ListDirectory(dir.path()), "Zelvo.ini");
}

}  // namespace
}  // namespace zelvo
