/*
 * Answers a screen reader's questions about one cell of a month grid, reading the grid afresh at
 * each call. The cell itself keeps just its column, its row and a guarded pointer to the grid,
 * which is tested before use, so a cell that outlives its grid turns invalid instead of reaching
 * into it. Header cells and the column count come from the grid's accessible table, looked up
 * through parent().
 */
#include "ui/grid_cell_accessible.h"

#include <QWidget>
#include <QWindow>

#include "ui/grid_cell_speech.h"
#include "ui/qt_string_grid.h"

namespace zelvo::ui {

GridCellAccessible::GridCellAccessible(QtStringGrid* grid, int column, int row)
    : grid_(grid), column_(column), row_(row) {}

bool GridCellAccessible::isValid() const {
  const QAccessibleInterface* table = parent();
  // The table's width follows the shown days, so a cell made earlier can fall off it: with 18
  // columns, column 17 is valid and column 18 is not.
  return table != nullptr && table->isValid() &&
         const_cast<QAccessibleInterface*>(table)->tableInterface()->columnCount() > column_;
}

QWindow* GridCellAccessible::window() const {
  return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* GridCellAccessible::parent() const {
  return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

QString GridCellAccessible::text(QAccessible::Text type) const {
  if (type != QAccessible::Name || !grid_) return {};
  return SpokenCellText(*grid_, column_, row_);
}

QRect GridCellAccessible::rect() const {
  if (!grid_) return {};
  const QRect cell = grid_->CellRect(column_, row_);
  // Accessible rectangles are in screen coordinates; a cell without area stays an empty QRect and
  // gets no position.
  return cell.isEmpty() ? QRect() : QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role GridCellAccessible::role() const {
  if (row_ == 0 && column_ == 0) return QAccessible::StaticText;  // the caption
  if (row_ == 0) return QAccessible::ColumnHeader;
  if (column_ == 0) return QAccessible::RowHeader;
  return QAccessible::Cell;
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state;
  state.selectable = row_ > 0 && column_ > 0;
  state.selected = isSelected();
  state.focusable = state.selectable;
  state.focused = grid_ && state.focusable && grid_->hasFocus() &&
                  grid_->KeyboardCell() == std::pair{column_, row_};
  return state;
}

bool GridCellAccessible::isSelected() const {
  return grid_ && row_ > 0 && column_ > 0 && grid_->Col() == column_ && grid_->Row() == row_;
}

// A header cell is its own header: a reader asks for a column's header through the
// cell in row 0, and for a row's through the cell in column 0.
QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
  QAccessibleInterface* table = parent();
  if (table == nullptr || column_ == 0) return {};
  return {table->tableInterface()->cellAt(0, column_)};
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const {
  QAccessibleInterface* table = parent();
  if (table == nullptr || row_ == 0) return {};
  // cellAt takes the row first, unlike this class's constructor: column 17, row 2 asks for
  // cellAt(2, 0).
  return {table->tableInterface()->cellAt(row_, 0)};
}

}  // namespace zelvo::ui
