#pragma once

#include <QString>

namespace zelvo::ui {

class QtStringGrid;

// What a screen reader reads for a day's empty 選択 cell.
inline constexpr char kOutOfRange[] = "範囲外";

// A cell's text as a reader reads it: its text, or, for a day's empty 選択 cell, that the
// day is outside the range.
QString SpokenCellText(const QtStringGrid& grid, int ACol, int ARow);

// The keyboard cell said whole, as a move onto it is spoken: the month and day, the
// row's caption and the cell's text, such as "12月17日 時間 7". Empty when the keyboard
// cell is no day the grid shows.
QString SpokenKeyboardCell(const QtStringGrid& grid);

}  // namespace zelvo::ui
