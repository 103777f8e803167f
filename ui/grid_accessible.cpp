/*
 * Presents the grid to Qt's accessibility as a table whose cells are made on demand. Child,
 * childAt, focusChild and selectedCells all get their cells from cellAt, which keeps the id of
 * each one it made in cells_. The table's width follows the day numbers in row 0, so child indexes
 * hold only until those change. The two Notify functions do nothing unless accessibility is
 * active, and find the table through Qt's own lookup.
 */
#include "ui/grid_accessible.h"

#include "ui/cell_focus_event.h"
#include "ui/grid_cell_accessible.h"
#include "ui/qt_string_grid.h"

namespace zelvo::ui {
namespace {

// Counts with the grid's fixed column count, not columnCount(), so that a cell keeps its key when
// the number of days changes.
int Key(int row, int column) { return row * MemStringGrid::kColCount + column; }

QAccessibleInterface* MakeGridAccessible(const QString& class_name, QObject* object) {
  if (class_name != QLatin1StringView(QtStringGrid::staticMetaObject.className())) return nullptr;
  return new GridAccessible(static_cast<QtStringGrid*>(object));
}

}  // namespace

GridAccessible::GridAccessible(QtStringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

GridAccessible::~GridAccessible() {
  // Registered cells are held by Qt's cache and would outlive the table there.
  for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
}

QtStringGrid* GridAccessible::Grid() const { return static_cast<QtStringGrid*>(widget()); }

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int GridAccessible::rowCount() const { return MemStringGrid::kRowCount; }

int GridAccessible::columnCount() const {
  // Column 0 and every day the grid shows a day number for.
  int columns = 1;
  while (columns < MemStringGrid::kColCount && !Grid()->Cell(columns, 0).empty()) ++columns;
  // Day numbers in columns 1 to 30 give 31 columns.
  return columns;
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
  // A cell made earlier for a day no longer shown stays in cells_ but is not handed out.
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  const int key = Key(row, column);
  if (const auto found = cells_.constFind(key); found != cells_.constEnd()) {
    return QAccessible::accessibleInterface(*found);
  }
  auto* cell = new GridCellAccessible(Grid(), column, row);
  cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

int GridAccessible::childCount() const { return rowCount() * columnCount(); }

// With 31 columns, index 33 is row 1, column 2; an index past the end gives a row that cellAt
// turns down.
QAccessibleInterface* GridAccessible::child(int index) const {
  const int columns = columnCount();
  return index < 0 ? nullptr : cellAt(index / columns, index % columns);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const QAccessibleTableCellInterface* cell =
      const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  // A cell of another table must not get an index in this one.
  if (cell == nullptr || child->parent() != this) return -1;
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  // Qt asks in screen coordinates, while CellRect is compared in the grid's own.
  const QPoint point = Grid()->mapFromGlobal(QPoint(x, y));
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      if (Grid()->CellRect(column, row).contains(point)) return cellAt(row, column);
    }
  }
  return nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const {
  if (!Grid()->hasFocus()) return nullptr;
  const auto [column, row] = Grid()->KeyboardCell();
  // Column 0 and row 0 hold the headings, which are not reported as focused.
  return column >= 1 && row >= 1 ? cellAt(row, column) : nullptr;
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
  // The selection follows Col and Row, the focus KeyboardCell, so the two are asked for
  // separately.
  const int column = Grid()->Col();
  const int row = Grid()->Row();
  QAccessibleInterface* current = column >= 1 && row >= 1 ? cellAt(row, column) : nullptr;
  return current != nullptr ? QList{current} : QList<QAccessibleInterface*>{};
}

QString GridAccessible::columnDescription(int column) const {
  return column < columnCount() ? QString::fromStdString(Grid()->Cell(column, 0)) : QString();
}

QString GridAccessible::rowDescription(int row) const {
  return row < rowCount() ? QString::fromStdString(Grid()->Cell(0, row)) : QString();
}

void InstallGridAccessibility() { QAccessible::installFactory(MakeGridAccessible); }

void NotifyCellTextChanged(QtStringGrid& grid, int ACol, int ARow) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
  if (table == nullptr || table->tableInterface() == nullptr) return;
  // cellAt takes the row first, unlike this function; a column without a day number gives no cell
  // and so no event.
  if (QAccessibleInterface* cell = table->tableInterface()->cellAt(ARow, ACol)) {
    QAccessibleEvent changed(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void NotifyKeyboardCell(QtStringGrid& grid) {
  if (!QAccessible::isActive() || !grid.hasFocus()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
  if (table == nullptr) return;
  if (QAccessibleInterface* cell = table->focusChild()) NotifyCellFocused(*table, *cell);
}

}  // namespace zelvo::ui
