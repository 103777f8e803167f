#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace zelvo::ui {

// Drives the X display as a user does, through xdotool's XTest events; returns its
// output. Fails the test if xdotool fails.
QString Xdo(const QStringList& arguments);
// Presses keys by their X names ("Home", "shift+Home", "KP_Delete"), one after another.
void XKeys(const QString& keys);
// A window's size in the X server's pixels.
QSize XWindowSize(unsigned long window);

}  // namespace zelvo::ui
