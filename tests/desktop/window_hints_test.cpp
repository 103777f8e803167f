// What the window tells the window manager, read back from the X server as xprop reads
// it, and what the window manager (openbox) makes of it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "ui/window_fixture.h"

namespace zelvo::ui {
namespace {

// A property of an X window as xprop prints it: "NAME(TYPE) = VALUE" or
// "NAME:  not found.", with any further lines.
QString XProp(unsigned long window, const char* property) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(window), property});
  // Event: xprop has read the property and ended.
  const bool finished = xprop.waitForFinished(kEventWaitMs);
  EXPECT_TRUE(finished && xprop.exitCode() == 0) << xprop.readAllStandardError().toStdString();
  return QString::fromUtf8(xprop.readAllStandardOutput());
}

// The numbers of a property of 32-bit cardinals, such as "= 0x3, 0x24, 0xa, 0x0, 0x0".
QList<unsigned> Numbers(const QString& printed) {
  QList<unsigned> numbers;
  const QString values = printed.section('=', 1);
  for (const QString& value : values.split(',', Qt::SkipEmptyParts)) {
    numbers.append(value.trimmed().toUInt(nullptr, 0));
  }
  return numbers;
}

class WindowHintsTest : public WindowFixture {};

TEST_F(WindowHintsTest, TheWindowIsANormalOneThatCanOnlyBeMovedAndClosed) {
  Open();
  const unsigned long window = form().winId();
  const QString type = XProp(window, "_NET_WM_WINDOW_TYPE");
  EXPECT_TRUE(type.contains("= _NET_WM_WINDOW_TYPE_NORMAL\n") || type.contains("not found"))
      << type.toStdString();
  EXPECT_FALSE(XProp(window, "_NET_WM_STATE").contains("SKIP_TASKBAR"));  // in the task bar

  // Motif hints: functions and decorations given, and of them only these.
  constexpr unsigned kFunctionsGiven = 1, kDecorationsGiven = 2;
  constexpr unsigned kAllFunctions = 1, kResize = 2, kMove = 4, kMinimise = 8, kMaximise = 16,
                     kClose = 32;
  constexpr unsigned kAllDecorations = 1, kBorder = 2, kSizingBorder = 4, kTitle = 8,
                     kMinimiseBox = 32, kMaximiseBox = 64;
  const QList<unsigned> motif = Numbers(XProp(window, "_MOTIF_WM_HINTS"));
  ASSERT_GE(motif.size(), 3);
  EXPECT_EQ(motif[0] & (kFunctionsGiven | kDecorationsGiven), kFunctionsGiven | kDecorationsGiven);
  const struct {
    unsigned bit;
    bool in_functions;
    bool set;
    const char* name;
  } bits[] = {
      {kAllFunctions, true, false, "all functions"},
      {kResize, true, false, "resize"},
      {kMove, true, true, "move"},
      {kMinimise, true, false, "minimise"},
      {kMaximise, true, false, "maximise"},
      {kClose, true, true, "close"},
      {kAllDecorations, false, false, "all decorations"},
      {kBorder, false, true, "border"},
      {kSizingBorder, false, false, "sizing border"},
      {kTitle, false, true, "title bar"},
      {kMinimiseBox, false, false, "minimise box"},
      {kMaximiseBox, false, false, "maximise box"},
  };
  for (const auto& b : bits) {
    const unsigned field = b.in_functions ? motif[1] : motif[2];
    EXPECT_EQ((field & b.bit) != 0, b.set) << b.name;
  }

  // The size hints: the least size is the largest.
  const QString sizes = XProp(window, "WM_NORMAL_HINTS");
  const QRegularExpression least(R"(minimum size: (\d+) by (\d+))");
  const QRegularExpression most(R"(maximum size: (\d+) by (\d+))");
  const QRegularExpressionMatch min = least.match(sizes);
  const QRegularExpressionMatch max = most.match(sizes);
  ASSERT_TRUE(min.hasMatch() && max.hasMatch()) << sizes.toStdString();
  EXPECT_EQ(min.captured(1), max.captured(1));
  EXPECT_EQ(min.captured(2), max.captured(2));
  EXPECT_EQ(min.captured(1).toInt(), qRound(581 * form().devicePixelRatio()));

  // Event: the window manager has taken the window on and says what it allows.
  QString allowed;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        allowed = XProp(window, "_NET_WM_ALLOWED_ACTIONS");
        return allowed.contains("_NET_WM_ACTION_CLOSE");
      },
      kEventWaitMs))
      << allowed.toStdString();
  EXPECT_TRUE(allowed.contains("_NET_WM_ACTION_MOVE")) << allowed.toStdString();
  for (const char* action :
       {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
    EXPECT_FALSE(allowed.contains(action)) << allowed.toStdString();
  }
  // Minimising is left alone here: openbox allows it for every normal window whatever
  // its Motif hints say, which the hints above already refuse for window managers that
  // heed them.
}

}  // namespace
}  // namespace zelvo::ui
