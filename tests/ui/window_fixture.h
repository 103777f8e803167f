#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "platform/profile_ini_file.h"
#include "support/temp_dir.h"
#include "ui/Unit1.h"

namespace zelvo::ui {

inline constexpr TDate kToday{2026, 12, 18};
// How long a test waits for an event from the window system or another process: far
// longer than it takes, so that a loaded 2-core machine is never failed for being slow.
inline constexpr int kEventWaitMs = 60000;
// Today holds 20; September, three months back, is erased by a save.
inline constexpr char kDiary[] =
    "[2026/09/01]\r\n01=5\r\n"
    "[2026/10/01]\r\n10=100\r\n"
    "[2026/12/01]\r\n01=1\r\n18=20\r\n";
// kDiary after a save of today's total, with September and October in the history.
inline std::string SavedDiary(const std::string& today) {
  return "[2026/10/01]\r\n10=100\r\n[2026/12/01]\r\n01=1\r\n18=" + today +
         "\r\n[Zelvo history 2026]\r\n2026-09-01=5\r\n2026-10-10=100\r\n";
}

// The main window on a diary of its own, today being kToday.
class WindowFixture : public ::testing::Test {
 protected:
  void Open(const std::string& diary = kDiary) {
    if (!diary.empty()) testing::WriteBytes(path_, diary);
    form_ = std::make_unique<TForm1>(
        TForm1Services{clock_, {"", {"yyyy/mm/dd", "/"}, {}}, path_, opener_});
    form_->Start();
    // Event: the window manager gives the new window the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get(), kEventWaitMs));
  }
  TForm1& form() { return *form_; }
  // Event: the window becomes the active one. (A window the main window owns counts as
  // active to QWindow::isActive while the main window is.)
  static bool WaitActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; },
                           kEventWaitMs);
  }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  static std::string Name(const QWidget* widget) { return widget->objectName().toStdString(); }

  testing::TempDir dir_;
  const std::string path_ = dir_ / "Zelvo.ini";
  FixedClock clock_{kToday};
  // As the window's own: start-up never waits for another save's lock.
  ProfileIniFileOpener opener_{PosixEnv(), Env::LockWait::kNone};
  std::unique_ptr<TForm1> form_;
};

}  // namespace zelvo::ui
