#pragma once

#include <QAccessible>
#include <QPointer>

#include "ui/table_cell_accessible.h"

namespace zelvo::ui {

class QtStringGrid;

// One cell of a month grid's accessible table (grid_accessible.h): its text is its name,
// and a day outside the range says so.
class GridCellAccessible final : public TableCellAccessible {
 public:
  GridCellAccessible(QtStringGrid* grid, int column, int row);

  bool isValid() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text type) const override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }

 private:
  QPointer<QtStringGrid> grid_;
  int column_;
  int row_;
};

}  // namespace zelvo::ui
