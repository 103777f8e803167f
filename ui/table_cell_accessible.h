#pragma once

#include <QAccessible>

namespace zelvo::ui {

// What every cell of the window's accessible tables (grid_accessible.h,
// bar_chart_accessible.h) is alike in: a leaf of its table, one row and one column, with
// no object of its own and a text that a reader cannot set.
class TableCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }
};

}  // namespace zelvo::ui
