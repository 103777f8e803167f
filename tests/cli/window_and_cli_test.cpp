// The window open on a diary while zelvo-cli saves into it: the window's OK keeps the
// minutes the command line added meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "call_log_stores.h"
#include "child_program.h"
#include "core/diary_names.h"
#include "platform/local_time.h"
#include "platform/locale_date_format.h"
#include "platform/profile_ini_file.h"
#include "platform/system_clock.h"
#include "support/temp_dir.h"
#include "ui/Unit1.h"
#include "ui/history_window.h"

namespace zelvo {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// A diary of 20 minutes today, in the section the window reads by, and what a window
// on it takes.
class WindowAndCliTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(path, line_of_today + "20\r\n"); }

  // The command line takes the date from the system clock, so the window does too.
  const TDate today = SystemClock().Today();
  const ShortDateFormat format = ShortDateFormatOfLocale("ja_JP.UTF-8");
  const std::string line_of_today =
      "[" + SectionOf(format, today.Year, today.Month) + "]\r\n" + KeyOf(today.Day) + "=";
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  const FixedClock clock{today};
  ProfileIniFileOpener opener{PosixEnv(), Env::LockWait::kNone};
};

TEST_F(WindowAndCliTest, BothSetsOfMinutesCount) {
  ui::TForm1 window(TForm1Services{clock, {"", format, {}}, path, opener});
  window.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClicks(QApplication::focusWidget(), "15");
  EXPECT_EQ(window.gd1.Cell(today.Day, 1), "35");

  const testing::ProgramResult cli =
      testing::RunProgram(ZELVO_CLI, {"--diary", path, "add", "7"}, {"LC_ALL=ja_JP.UTF-8"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  EXPECT_EQ(ReadBytes(path), line_of_today + "27\r\n");

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(window.isVisible());
  window.Finish();
  if (SystemClock().Today() != today) GTEST_SKIP() << "the date changed during the test";
  EXPECT_EQ(ReadBytes(path), line_of_today + "42\r\n");
}

// An import while the window is open: the window's OK adds its own minutes on top of
// the imported ones, and the import's on top of what the file held.
TEST_F(WindowAndCliTest, AnImportMeanwhileAndTheWindowsMinutesBothCount) {
  // A call of 181 s from just after midnight: 4 minutes today.
  const std::time_t start = UtcOfLocalTime({today, 0, 0, 10});
  const auto iso = [](std::time_t moment) { return testing::IsoMoment(moment, ".000001", false); };
  testing::MakeGnomeCallsLog(dir / "records.db", {{iso(start), iso(start), iso(start + 181)}});

  ui::TForm1 window(TForm1Services{clock, {"", format, {}}, path, opener});
  window.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClicks(QApplication::focusWidget(), "15");

  const testing::ProgramResult cli = testing::RunProgram(
      ZELVO_CLI, {"--diary", path, "import", "gnome-calls", "--from", dir / "records.db"},
      {"LC_ALL=ja_JP.UTF-8"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  EXPECT_EQ(ReadBytes(path)->substr(0, line_of_today.size() + 4), line_of_today + "24\r\n");

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  window.Finish();
  if (SystemClock().Today() != today) GTEST_SKIP() << "the date changed during the test";
  EXPECT_EQ(ReadBytes(path)->substr(0, line_of_today.size() + 4), line_of_today + "39\r\n");
}

// A plan set by zelvo-cli is the one the history window shows, and one set there is the
// one zelvo-cli reads.
TEST_F(WindowAndCliTest, ThePlanGoesBothWaysBetweenTheHistoryWindowAndTheCli) {
  const std::vector<std::string> english = {"LC_ALL=C.UTF-8", "LANGUAGE="};
  const testing::ProgramResult set = testing::RunProgram(
      ZELVO_CLI, {"--diary", path, "plan", "--set-allowance", "300", "--set-cycle-start", "1"},
      english);
  ASSERT_EQ(set.status, 0) << set.err;

  ui::TForm1 window(TForm1Services{clock, {"", format, {}}, path, opener});
  window.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.OpenHistory();
  ui::HistoryWindow& history = *window.History();
  EXPECT_EQ(history.Allowance.value(), 300);
  EXPECT_EQ(history.CycleStart.value(), 1);
  // The cycle is this month; today's 20 minutes are used of it.
  EXPECT_TRUE(history.CycleFigures.text().contains(
      QString::fromUtf8("使った時間（分）：20　残り時間（分）：280")))
      << history.CycleFigures.text().toStdString();

  history.Allowance.setValue(620);
  history.CycleStart.setValue(31);
  history.SetPlan.click();
  const testing::ProgramResult check =
      testing::RunProgram(ZELVO_CLI, {"--diary", path, "plan", "--check"}, english);
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_NE(check.out.find("20 of 620 minutes used, 600 left"), std::string::npos) << check.out;

  history.ClearPlan.click();
  const testing::ProgramResult none =
      testing::RunProgram(ZELVO_CLI, {"--diary", path, "plan", "--check"}, english);
  EXPECT_EQ(none.out, "no calling plan\n");
  window.close();
  window.Finish();
}

}  // namespace
}  // namespace zelvo
