/*
 * Raises two accessibility events for one move of the focus: first the table's, naming the cell by
 * its child index, then the cell's own.
 */
#include "ui/cell_focus_event.h"

#include <QAccessible>

namespace zelvo::ui {

void NotifyCellFocused(QAccessibleInterface& table, QAccessibleInterface& cell) {
  QAccessibleEvent descendant(table.object(), QAccessible::ActiveDescendantChanged);
  descendant.setChild(table.indexOfChild(&cell));
  QAccessible::updateAccessibility(&descendant);
  QAccessibleEvent focus(&cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace zelvo::ui
