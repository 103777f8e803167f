/*
 * Runs the form without its window on a diary, in a temporary folder or in a MemEnv, and compares
 * what the grids show and the exact bytes saved. A test follows the program's own order:
 * FormCreate reads the diary, SpinEdit1 takes the minutes, Button1Click saves and closes or
 * Button2Click only closes, and FormDestroy ends the run. DiaryRun fixes today's date, on which
 * the section, the key and the months shown depend.
 */
#include <gtest/gtest.h>

#include "platform/mem_env.h"
#include "platform/utf16.h"
#include "support/diary_run.h"
#include "support/form1_peek.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zelvo {
namespace {

using testing::DiaryRun;
using testing::Fixture;
using testing::ListDirectory;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Row 1 of a grid as one line, "" for cells never written.
std::string MinutesRow(const MemStringGrid& grid) {
  // Column 0 is the label, 1 to 31 are the days, and 32 lies past the longest month, so a write
  // beyond the 31st shows up too.
  std::string row;
  for (int c = 0; c <= 32; ++c) row += (c ? "," : "") + grid.Cell(c, 1);
  return row;
}

// The comma comes before the cell, so the result continues a row already begun: Repeat("0", 2)
// gives ",0,0".
std::string Repeat(const std::string& cell, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += "," + cell;
  return out;
}

TEST(StartupTest, LoadsTheThreeShownMonths) {
  TempDir dir;
  WriteBytes(dir / "Zelvo.ini", Fixture("feb2001_before.ini"));
  DiaryRun run({2001, 2, 10}, dir / "Zelvo.ini");
  run.form.Logic.FormCreate();

  const MemStringGrid& gd1 = run.form.gd1;
  EXPECT_EQ(gd1.Cell(0, 0), "2月");
  EXPECT_EQ(run.form.gd2.Cell(0, 0), "1月");
  EXPECT_EQ(run.form.gd3.Cell(0, 0), "12月");
  EXPECT_EQ(gd1.Cell(0, 1), "時間");
  EXPECT_EQ(gd1.Cell(0, 2), "選択");
  EXPECT_EQ(gd1.ColWidth(0), 33);
  EXPECT_EQ(gd1.Cell(10, 0), "10");
  EXPECT_EQ(gd1.Cell(11, 0), "");  // after today
  // Days 1 to 8 are 0, the 9th has 30 and today, the 10th, has 20; the 22 empty cells are columns
  // 11 to 32.
  EXPECT_EQ(MinutesRow(gd1), "時間" + Repeat("0", 8) + ",30,20" + Repeat("", 22));
  // January fills all 31 days, the last with -4; the closing comma stands for the empty column 32.
  EXPECT_EQ(MinutesRow(run.form.gd2), "時間" + Repeat("0", 30) + ",-4,");
  EXPECT_EQ(MinutesRow(run.form.gd3), "時間,1" + Repeat("0", 29) + ",31,");
  EXPECT_EQ(TForm1Peek{run.form.Logic}.TodayBase(), 20);
  // One opening serves all three months.
  EXPECT_EQ(run.opener.opens, 1);
}

// With no diary to read, a day that is shown gets 0, while columns after today, or after the 28th
// in February 2001, stay empty in all three rows.
TEST(StartupTest, FirstOfTheMonthAndA28DayMonth) {
  TempDir dir;
  DiaryRun run({2001, 3, 1}, dir / "Zelvo.ini");
  run.form.Logic.FormCreate();
  for (int row = 0; row <= 2; ++row) {
    for (int c = 2; c <= 32; ++c) EXPECT_EQ(run.form.gd1.Cell(c, row), "") << c << "," << row;
    for (int c = 29; c <= 32; ++c) EXPECT_EQ(run.form.gd2.Cell(c, row), "") << c << "," << row;
  }
  EXPECT_EQ(run.form.gd2.Cell(28, 0), "28");
  EXPECT_EQ(run.form.gd1.Cell(1, 1), "0");
}

// The section is named for the first of the month and the key is the day, so a missing entry plus
// 15 becomes 18=15 under 2026/12/01.
TEST(SaveTest, NoDiaryFileCreatesOneSectionWithOneKey) {
  TempDir dir;
  DiaryRun run({2026, 12, 18}, dir / "Zelvo.ini");
  run.form.Logic.FormCreate();
  run.form.SpinEdit1.SetText("15");
  run.form.Logic.Button1Click();
  EXPECT_TRUE(run.form.Self.Closed());
  run.form.Logic.FormDestroy();
  EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), "[2026/12/01]\r\n18=15\r\n");
  // A finished save leaves nothing beside the diary.
  EXPECT_EQ(ListDirectory(dir.path()), "Zelvo.ini");
}

// OK writes even when no minutes were entered: the missing entry becomes an explicit 0.
TEST(SaveTest, OkWithNothingEnteredRewritesTodayUnchanged) {
  TempDir dir;
  DiaryRun run({2026, 12, 18}, dir / "Zelvo.ini");
  run.form.Logic.FormCreate();
  run.form.Logic.Button1Click();
  run.form.Logic.FormDestroy();
  EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), "[2026/12/01]\r\n18=0\r\n");
}

TEST(SaveTest, FebruaryErasesNovemberAndKeepsEverythingElse) {
  TempDir dir;
  WriteBytes(dir / "Zelvo.ini", Fixture("feb2001_before.ini"));
  DiaryRun run({2001, 2, 10}, dir / "Zelvo.ini");
  run.form.Logic.FormCreate();
  run.form.SpinEdit1.Type("15");
  run.form.Logic.Button1Click();
  run.form.Logic.FormDestroy();
  EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), Fixture("feb2001_after.ini"));
  // One opening for start-up's read, one for OK's save.
  EXPECT_EQ(run.opener.opens, 2);
}

// The checks come after FormDestroy, so a save made while the form is torn down would be caught as
// well.
TEST(SaveTest, CancelNeverOpensTheDiary) {
  TempDir dir;
  WriteBytes(dir / "Zelvo.ini", Fixture("feb2001_before.ini"));
  DiaryRun run({2001, 2, 10}, dir / "Zelvo.ini");
  run.form.Logic.FormCreate();
  run.form.SpinEdit1.Type("15");
  run.form.Logic.Button2Click();
  EXPECT_TRUE(run.form.Self.Closed());
  run.form.Logic.FormDestroy();
  EXPECT_EQ(run.opener.opens, 1);  // start-up's read only
  EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), Fixture("feb2001_before.ini"));
}

// The first two values do not fit a signed 16-bit integer. The last two are the ends of int32_t,
// where adding 5 or -9 in 32 bits would overflow.
TEST(SaveTest, ValuesBeyondSixteenBitsSurvive) {
  const struct {
    const char* stored;
    const char* typed;
    const char* saved;
  } cases[] = {
      {"40000", "0", "40000"},
      {"-40000", "5", "-39995"},
      // More than the file can hold is saved as the nearest value it can.
      {"2147483647", "5", "2147483647"},
      {"-2147483648", "-9", "-2147483648"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteBytes(dir / "Zelvo.ini", std::string("[2026/12/01]\r\n18=") + c.stored + "\r\n");
    DiaryRun run({2026, 12, 18}, dir / "Zelvo.ini");
    run.form.Logic.FormCreate();
    run.form.SpinEdit1.SetText(c.typed);
    run.form.Logic.Button1Click();
    run.form.Logic.FormDestroy();
    EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), std::string("[2026/12/01]\r\n18=") + c.saved + "\r\n")
        << c.stored << " + " << c.typed;
  }
}

// FormCreate runs while the folder is still open to the user, so only the save meets the missing
// rights.
TEST(SaveTest, AFolderAndAFileTheUserCannotWriteRaiseTheErrorAndKeepTheDiary) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, Fixture("feb2001_before.ini"));
  DiaryRun run({2001, 2, 10}, path);
  run.form.Logic.FormCreate();
  run.form.SpinEdit1.Type("15");
  // The body runs in a forked child, whose changes to the form never reach this process; only its
  // exit status does. 0 means the expected message, 2 another text and 1 no error at all.
  const int result = testing::RunWithoutWriteAccess(dir.path(), [&] {
    try {
      run.form.Logic.Button1Click();
    } catch (const DiaryWriteError& error) {
      return error.what() == path + " に書き込めません" ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(path), Fixture("feb2001_before.ini"));
  EXPECT_EQ(ListDirectory(dir.path()), "Zelvo.ini");
}

// A share mounted late, say: unreadable at start-up, readable again by OK.
TEST(SaveTest, ADiaryUnreadableAtStartUpIsReportedAndTheSaveAddsToItsRealTotal) {
  // MemEnv lets the diary turn unreadable and readable again between two steps of one run.
  MemEnv env;
  const std::string path = "/share/Zelvo.ini";
  env.PutFile(path, "[2026/12/01]\r\n18=40\r\n");
  env.SetUnreadable(path);
  DiaryRun run({2026, 12, 18}, path, env);
  try {
    run.form.Logic.FormCreate();
    ADD_FAILURE() << "no error";
  } catch (const DiaryReadError& error) {
    EXPECT_EQ(error.what(), path + " を読み込めません");
  }
  // The grids are already filled when the error gets out: today counts as 0 and the month headings
  // are in place, so the form can still be used.
  EXPECT_EQ(run.form.gd1.Cell(18, 1), "0");
  EXPECT_EQ(run.form.gd3.Cell(0, 0), "10月");
  run.form.SpinEdit1.Type("15");
  EXPECT_EQ(run.form.Label2.Caption(), "15");
  env.SetUnreadable(path, false);
  run.form.Logic.Button1Click();
  // The save reads the stored 40 afresh: 40 + 15 = 55. Building on the 0 shown since start-up
  // would have left 15 and lost 40 minutes.
  EXPECT_EQ(env.ReadFile(path), "[2026/12/01]\r\n18=55\r\n");
}

// OK saves before the window goes: a save that fails leaves the window open, the
// minutes still entered, and OK tries again.
TEST(SaveTest, AFailedSaveKeepsTheWindowAndWhatWasEnteredForOkToTryAgain) {
  MemEnv env;
  const std::string path = "/d/Zelvo.ini";
  env.PutFile(path, "[2026/12/01]\r\n18=40\r\n");
  DiaryRun run({2026, 12, 18}, path, env);
  run.form.Logic.FormCreate();
  run.form.SpinEdit1.SetText("15");
  // Set after start-up, so that the save is the first step to fail.
  env.SetReadOnly(true);
  EXPECT_THROW(run.form.Logic.Button1Click(), DiaryWriteError);
  EXPECT_FALSE(run.form.Self.Closed());
  EXPECT_EQ(run.form.SpinEdit1.Text(), "15");
  // The grid already shows 40 + 15, though the file still holds 40.
  EXPECT_EQ(run.form.gd1.Cell(18, 1), "55");
  env.SetReadOnly(false);
  run.form.Logic.Button1Click();
  EXPECT_TRUE(run.form.Self.Closed());
  run.form.Logic.FormDestroy();
  // The second try must count the entry once: 55, not the 70 that adding 15 to the total shown
  // would give.
  EXPECT_EQ(env.ReadFile(path), "[2026/12/01]\r\n18=55\r\n");
}

// Another window saved 7 minutes after this one started: both entries count.
TEST(SaveTest, OkAddsToTheValueStoredAtTheMomentOfSaving) {
  MemEnv env;
  const std::string path = "/d/Zelvo.ini";
  env.PutFile(path, "[2026/12/01]\r\n18=40\r\n");
  DiaryRun run({2026, 12, 18}, path, env);
  run.form.Logic.FormCreate();
  run.form.SpinEdit1.Type("5");
  // Stands in for the other window: it stores 40 + 7 = 47 behind the form's back.
  ProfileIniFile(env, path).WriteInteger("2026/12/01", "18", 47);
  run.form.Logic.Button1Click();
  run.form.Logic.FormDestroy();
  // 47 + 5 = 52; adding to the 40 read at start-up would give 45 and undo the other window's save.
  EXPECT_EQ(env.ReadFile(path), "[2026/12/01]\r\n18=52\r\n");
}

// As Windows Notepad saves it as "Unicode big endian"; the fixtures hold the bytes.
TEST(SaveTest, AUtf16BigEndianDiaryIsReadAndSavedInItsOwnEncoding) {
  MemEnv env;
  const std::string path = "/d/Zelvo.ini";
  env.PutFile(path, Fixture("utf16be_diary.ini"));
  DiaryRun run({2026, 12, 18}, path, env);
  run.form.Logic.FormCreate();
  EXPECT_EQ(run.form.gd1.Cell(18, 1), "20");
  run.form.SpinEdit1.Type("15");
  run.form.Logic.Button1Click();
  // Comparing whole files catches a change of encoding or byte order as well as a wrong total.
  EXPECT_EQ(env.ReadFile(path), Fixture("utf16be_diary_saved.ini"));
}

// The pattern changes the section's name only: the first of December becomes 01.12.2026, and the
// key is still the day.
TEST(SaveTest, SectionNamesFollowThePattern) {
  TempDir dir;
  DiaryRun run({2026, 12, 18}, dir / "Zelvo.ini", PosixEnv(), {"dd.mm.yyyy", "."});
  run.form.Logic.FormCreate();
  run.form.Logic.Button1Click();
  run.form.Logic.FormDestroy();
  EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), "[01.12.2026]\r\n18=0\r\n");
}

}  // namespace
}  // namespace zelvo
