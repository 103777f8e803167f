#pragma once

#include <QIcon>

namespace zelvo::ui {

// The program's own icon, in the sizes a window manager shows for a window and in its
// task bar, from the program's resources.
QIcon WindowIcon();

}  // namespace zelvo::ui
