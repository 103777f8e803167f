#pragma once

class QAccessibleInterface;

namespace zelvo::ui {

// Tells a screen reader that a cell of an accessible table now has the focus: the table's
// active descendant changed, and the cell took the focus. Qt 6.4's AT-SPI bridge passes no
// active-descendant change on to the bus, so the cell's focus event is what a reader
// speaks; the active descendant is for those that follow one.
void NotifyCellFocused(QAccessibleInterface& table, QAccessibleInterface& cell);

}  // namespace zelvo::ui
