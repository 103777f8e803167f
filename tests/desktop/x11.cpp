/*
 * Runs xdotool once per call and waits for its end; key presses and size queries share that path,
 * so a failed run is reported there and the test goes on.
 */
#include "x11.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "ui/window_fixture.h"

namespace zelvo::ui {

QString Xdo(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  // Event: xdotool has sent its requests and ended.
  const bool finished = xdotool.waitForFinished(kEventWaitMs);
  EXPECT_TRUE(finished && xdotool.exitCode() == 0)
      << "xdotool " << arguments.join(' ').toStdString() << ": "
      << xdotool.readAllStandardError().toStdString();
  return QString::fromUtf8(xdotool.readAllStandardOutput());
}

// "Home shift+Home" becomes two arguments of one xdotool run, pressed in that order.
void XKeys(const QString& keys) { Xdo(QStringList{"key"} + keys.split(' ')); }

QSize XWindowSize(unsigned long window) {
  const QString geometry = Xdo({"getwindowgeometry", QString::number(window)});
  const QRegularExpressionMatch size =
      QRegularExpression(R"(Geometry: (\d+)x(\d+))").match(geometry);
  EXPECT_TRUE(size.hasMatch()) << geometry.toStdString();
  // Without a match both captures are empty and convert to 0, so the caller gets 0 by 0 after the
  // reported failure.
  return {size.captured(1).toInt(), size.captured(2).toInt()};
}

}  // namespace zelvo::ui
