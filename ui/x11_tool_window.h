#pragma once

class QWidget;

namespace zelvo::ui {

// Tells an X11 window manager, through the window's Motif hints, that a top-level window
// is a tool window: moved and closed, never minimised, maximised or resized, with a
// title bar and a border but no sizing border. It stays a normal window, in the task
// bar. Qt's own hints, made from its window flags, still allow resizing. Does nothing on
// other platforms. Call before the window is first shown: window managers read the hints
// when they take the window on.
void MarkAsToolWindow(QWidget& window);

}  // namespace zelvo::ui
