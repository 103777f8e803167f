#include "ui/grid_cell_speech.h"

#include "ui/qt_string_grid.h"

namespace zelvo::ui {

QString SpokenCellText(const QtStringGrid& grid, int ACol, int ARow) {
  const std::string text = grid.Cell(ACol, ARow);
  if (text.empty() && ARow == 2 && grid.ShowsDay(ACol)) return QString::fromUtf8(kOutOfRange);
  return QString::fromStdString(text);
}

QString SpokenKeyboardCell(const QtStringGrid& grid) {
  const auto [col, row] = grid.KeyboardCell();
  if (row < 1 || !grid.ShowsDay(col)) return {};
  // Column 0 of row 0 is the month ("12月"), row 0 the day numbers, column 0 the rows'.
  return QString::fromStdString(grid.Cell(0, 0) + grid.Cell(col, 0)) + QString::fromUtf8("日 ") +
         QString::fromStdString(grid.Cell(0, row)) + QLatin1Char(' ') +
         SpokenCellText(grid, col, row);
}

}  // namespace zelvo::ui
