/*
 * Presents a bar chart to screen readers as a table of labels and values. Table and cells hold no
 * copy of the bars but read the chart at each question. Qt gets the table through the installed
 * factory; the table makes its cells on demand in cellAt, registers them with Qt and keeps their
 * ids, so that asking again gives the same cell. The chart calls NotifyChartReset when its bars
 * are replaced, which drops the cells of rows gone, and NotifyBarFocused when the pick moves or
 * the focus arrives.
 */
#include "ui/bar_chart_accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

#include "ui/bar_chart.h"
#include "ui/cell_focus_event.h"
#include "ui/table_cell_accessible.h"

namespace zelvo::ui {
namespace {

QAccessibleInterface* TableOf(const BarChart* chart) {
  return chart ? QAccessible::queryAccessibleInterface(const_cast<BarChart*>(chart)) : nullptr;
}

// One cell of the chart's table: a bar's label (column 0) or its value (column 1).
class BarCellAccessible final : public TableCellAccessible {
 public:
  BarCellAccessible(BarChart* chart, int row, int column)
      : chart_(chart), row_(row), column_(column) {}

  // A cell can outlast its row, or the chart itself, while a reader still holds it. The QPointer
  // turns null with the chart, and the row is checked against the bars of the moment.
  bool isValid() const override { return chart_ && row_ < static_cast<int>(chart_->Bars().size()); }
  QWindow* window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return TableOf(chart_); }
  QString text(QAccessible::Text type) const override {
    if (type != QAccessible::Name || !isValid()) return {};
    if (column_ == 0) return chart_->Spoken(row_);
    return QString::number(chart_->Bars()[row_].value) + chart_->ValueUnit;
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const ChartLayout layout = chart_->Layout();
    // Places count from the first bar of the window: with first_shown 4 and 6 bars shown, row 7 is
    // place 3, while row 10 gives 6 and lies outside. The empty rectangle then makes state()
    // report the cell as invisible.
    const int k = row_ - layout.first_shown;
    if (k < 0 || k >= layout.shown) return {};
    const QRect& slot = layout.places[k];
    return QRect(chart_->mapToGlobal(slot.topLeft()), slot.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.selectable = true;
    state.selected = isSelected();
    // Both cells of the picked row are selected, but the focus can be on one alone: the label
    // cell, which is also the one NotifyBarFocused and focusChild name.
    state.focusable = column_ == 0;
    state.focused = column_ == 0 && isSelected() && chart_->hasFocus();
    state.invisible = rect().isEmpty();
    return state;
  }

  bool isSelected() const override { return chart_ && chart_->Picked() == row_; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }

 private:
  QPointer<BarChart> chart_;
  int row_;
  int column_;
};

class BarChartAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BarChartAccessible(BarChart* chart) : QAccessibleWidget(chart, QAccessible::Table) {}
  // The cells registered in cellAt stay in Qt's cache until they are deleted by id, so the table
  // does that as it goes.
  ~BarChartAccessible() override {
    for (const QAccessible::Id id : std::as_const(cells_)) {
      QAccessible::deleteAccessibleInterface(id);
    }
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  int childCount() const override { return rowCount() * 2; }
  // Children are numbered row by row, label before value: index 7 is row 3, column 1, and
  // indexOfChild turns that back into 3 * 2 + 1.
  QAccessibleInterface* child(int index) const override {
    return index < 0 ? nullptr : cellAt(index / 2, index % 2);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    // A cell of another table has a row and a column too, so the parent decides whether its
    // numbers mean anything here.
    if (cell == nullptr || child->parent() != this) return -1;
    return cell->rowIndex() * 2 + cell->columnIndex();
  }
  // A point in a bar's place gives the label cell, though the value cell reports the same
  // rectangle.
  QAccessibleInterface* childAt(int x, int y) const override {
    const ChartLayout layout = Chart()->Layout();
    const QPoint point = Chart()->mapFromGlobal(QPoint(x, y));
    for (int k = 0; k < layout.shown; ++k) {
      if (layout.places[k].contains(point)) return cellAt(layout.first_shown + k, 0);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return Chart()->hasFocus() && Chart()->Picked() >= 0 ? cellAt(Chart()->Picked(), 0) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column > 1) return nullptr;
    const int key = row * 2 + column;
    if (const auto found = cells_.constFind(key); found != cells_.constEnd()) {
      return QAccessible::accessibleInterface(*found);
    }
    auto* cell = new BarCellAccessible(Chart(), row, column);
    // Registering hands the cell over to Qt, which owns it from then on; the table keeps the id,
    // not the pointer.
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
  }
  int selectedCellCount() const override { return Chart()->Picked() >= 0 ? 2 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    const int row = Chart()->Picked();
    if (row < 0) return {};
    return {cellAt(row, 0), cellAt(row, 1)};
  }
  QString columnDescription(int column) const override {
    return column == 0 ? Chart()->LabelHeader : column == 1 ? Chart()->ValueHeader : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return Chart()->Picked() >= 0 ? 1 : 0; }
  int columnCount() const override { return 2; }
  int rowCount() const override { return static_cast<int>(Chart()->Bars().size()); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    return Chart()->Picked() >= 0 ? QList<int>{Chart()->Picked()} : QList<int>{};
  }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override { return row == Chart()->Picked(); }
  bool selectRow(int row) override {
    Chart()->Pick(row);
    return true;
  }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // The rows are the chart's bars, read afresh; the cells of rows gone are let go.
  void Reset() {
    for (auto it = cells_.begin(); it != cells_.end();) {
      // Cells of rows that remain are kept, as they read the new bars by themselves: going from 12
      // bars to 5 deletes keys 10 to 23 and keeps 0 to 9.
      if (it.key() / 2 >= rowCount()) {
        QAccessible::deleteAccessibleInterface(*it);
        it = cells_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  BarChart* Chart() const { return static_cast<BarChart*>(widget()); }

  mutable QHash<int, QAccessible::Id> cells_;  // made on first use, by row * 2 + column
};

QAccessibleInterface* MakeBarChartAccessible(const QString& class_name, QObject* object) {
  // The static_cast below rests on this match of the class name.
  if (class_name != QLatin1StringView(BarChart::staticMetaObject.className())) return nullptr;
  return new BarChartAccessible(static_cast<BarChart*>(object));
}

}  // namespace

void InstallBarChartAccessibility() { QAccessible::installFactory(MakeBarChartAccessible); }

void NotifyBarFocused(BarChart& chart, int index) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&chart);
  if (table == nullptr || table->tableInterface() == nullptr) return;
  if (QAccessibleInterface* cell = table->tableInterface()->cellAt(index, 0)) {
    NotifyCellFocused(*table, *cell);
  }
}

void NotifyChartReset(BarChart& chart) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&chart);
  if (table == nullptr || table->tableInterface() == nullptr) return;
  // Done before the event goes out, so that a reader asking for cells in answer to it is not
  // handed one of a row gone.
  if (auto* ours = dynamic_cast<BarChartAccessible*>(table)) ours->Reset();
  QAccessibleTableModelChangeEvent reset(&chart, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&reset);
}

}  // namespace zelvo::ui
