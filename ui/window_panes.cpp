#include "ui/window_panes.h"

#include <QApplication>
#include <algorithm>
#include <optional>

#include "core/mem_controls.h"
#include "ui/qt_string_grid.h"

namespace zelvo::ui {
namespace {

// Of the days a grid shows, any, or only those that row 2 numbers as in the range.
enum class Days { kShown, kNumbered };

std::optional<int> LastDay(const QtStringGrid& grid, Days days) {
  for (int col = MemStringGrid::kColCount - 1; col >= 1; --col) {
    if (grid.ShowsDay(col) && (days == Days::kShown || !grid.Cell(col, 2).empty())) return col;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> EntryColumn(const MonthGridPanes& grids, int index) {
  // Row 2 numbers the range from the oldest grid to gd1, so the range ends in the newest
  // grid that numbers a day, on the last day it numbers.
  for (int newer = 0; newer < index; ++newer) {
    if (LastDay(*grids.at(newer), Days::kNumbered)) return LastDay(*grids.at(index), Days::kShown);
  }
  if (const std::optional<int> end = LastDay(*grids.at(index), Days::kNumbered)) return end;
  return LastDay(*grids.at(index), Days::kShown);
}

void MovePane(QWidget& entry, const MonthGridPanes& grids, bool backwards) {
  // Pane 0 is the entry fields, panes 1..3 the grids.
  constexpr int kPanes = 4;
  const auto focused = std::find(grids.begin(), grids.end(), QApplication::focusWidget());
  const int pane = focused == grids.end() ? 0 : static_cast<int>(focused - grids.begin()) + 1;
  const int next = (pane + (backwards ? kPanes - 1 : 1)) % kPanes;
  const Qt::FocusReason reason = backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason;
  if (next == 0) {
    entry.setFocus(reason);
    return;
  }
  QtStringGrid& grid = *grids.at(next - 1);
  grid.setFocus(reason);
  // A start-up that failed before the grids were loaded leaves them without days.
  if (const std::optional<int> column = EntryColumn(grids, next - 1)) grid.PlaceMarker(*column);
}

}  // namespace zelvo::ui
