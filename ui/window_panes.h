#pragma once

#include <array>
#include <optional>

class QWidget;

namespace zelvo::ui {

class QtStringGrid;

// The window's panes, as F6 moves between them: the entry fields, then gd1, gd2 and gd3.
// Tab never reaches the grids; F6 is how the keyboard does.
using MonthGridPanes = std::array<QtStringGrid*, 3>;  // gd1, gd2, gd3

// F6, or Shift+F6 when backwards: from anything that is no grid into gd1 (gd3 backwards),
// from grid to grid, and from the last back to SpinEdit1, the entry pane's first field.
// A grid entered gets its keyboard marker on EntryColumn.
void MovePane(QWidget& entry, const MonthGridPanes& grids, bool backwards);

// Where the keyboard enters grids[index], in row 1: the range's end day if that grid
// shows it, else the grid's last shown day; none in a grid that shows no day.
std::optional<int> EntryColumn(const MonthGridPanes& grids, int index);

}  // namespace zelvo::ui
