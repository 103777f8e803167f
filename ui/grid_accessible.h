#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace zelvo::ui {

class QtStringGrid;

// A month grid as an accessible table, as screen readers read tables. Its rows and
// columns are the grid's own, from 0: row 0 holds the day numbers, the column headers;
// column 0 the row labels "時間" and "選択", the row headers; the month label in cell
// (0, 0) is the table's caption. Only the columns up to the month's last shown day are
// cells: not the parking column, nor days after today or past the month's end. The
// current cell is the selected one, so a parked grid has no selection. While the grid has
// the focus, its keyboard cell (qt_string_grid.h) is the focused cell.
class GridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(QtStringGrid* grid);
  ~GridAccessible() override;

  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return cellAt(0, 0); }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // The range is chosen by clicking, not by selecting rows or columns.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  QtStringGrid* Grid() const;

 private:
  mutable QHash<int, QAccessible::Id> cells_;  // made on first use, by row * 33 + column
};

// Lets Qt make a GridAccessible for each month grid when a screen reader first asks.
void InstallGridAccessibility();
// Tells a screen reader that a cell's text changed; costs nothing while none listens.
void NotifyCellTextChanged(QtStringGrid& grid, int ACol, int ARow);
// Tells a screen reader that the focused grid's keyboard cell is now the focused cell, the
// table's active descendant: the reader then reads its day, its row and its text.
void NotifyKeyboardCell(QtStringGrid& grid);

}  // namespace zelvo::ui
