#pragma once

#include <QFrame>
#include <QRect>
#include <functional>
#include <optional>
#include <utility>

#include "core/controls.h"
#include "core/mem_controls.h"

namespace zelvo::ui {

class DevicePixels;

// The month grid: 33 x 3 text cells with one fixed row and column, drawn by hand. Its
// state and the rules for moving the current cell are those of the in-memory grid,
// which it keeps inside; this class draws that state and turns clicks and arrow keys
// into selections. A text too wide for its cell is drawn smaller, or as "##" when it
// does not fit even at the smallest legible size (never cut short), and shown whole in a
// tooltip.
//
// The arrow keys move from the keyboard cell: the keyboard marker while one is placed,
// else the current cell. The marker lets the keyboard start from a day while the grid is
// parked; it is drawn, as the keyboard cell always is while the grid has the focus, as a
// dotted focus frame, not as a selection.
class QtStringGrid final : public QFrame, public StringGrid {
  Q_OBJECT  // its own class name, by which its accessibility is found

      public : static constexpr int kRowHeights[MemStringGrid::kRowCount] = {16, 19, 14};
  static constexpr int kBorder = 2;

  QtStringGrid(QWidget* parent, int tag);

  std::string Cell(int ACol, int ARow) const override { return model_.Cell(ACol, ARow); }
  void SetCell(int ACol, int ARow, const std::string& text) override;
  void SetColWidth(int ACol, int width) override;
  void SetCol(int ACol) override;
  void SetLeftCol(int ACol) override;
  int Tag() const override { return model_.Tag(); }

  int Col() const { return model_.Col(); }
  int Row() const { return model_.Row(); }
  int LeftCol() const { return model_.LeftCol(); }
  // Where a cell is drawn, in widget coordinates; empty when it is scrolled out of view.
  QRect CellRect(int ACol, int ARow) const;

  // Whether a column holds one of the days this grid shows: not column 0, a day after
  // today, past the month's end, or the parking column.
  bool ShowsDay(int ACol) const;
  // Puts the keyboard marker on a shown day in row 1 without selecting it: no
  // OnSelectCell, so the range stays where it is.
  void PlaceMarker(int ACol);
  bool HasMarker() const { return marker_.has_value(); }
  std::pair<int, int> KeyboardCell() const;  // (column, row)

  SelectCellEvent OnSelectCell;
  // Runs each arrow key's move, so that the window can tell the user what it did; unset,
  // the move just runs.
  std::function<void(const std::function<void()>& move)> RunKeyMove;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // A click or arrow key onto a cell; the marker goes once the cell is current.
  void SelectByUser(int ACol, int ARow);
  void DrawKeyboardCell(QPainter& painter, const DevicePixels& snap) const;
  int ColLeft(int ACol) const;  // x of a shown column, or -1
  int RowTop(int ARow) const;
  // The shown cell under a point, searched from column and row `first` on.
  std::optional<std::pair<int, int>> CellAt(QPoint point, int first) const;
  void DrawBorder(QPainter& painter, const DevicePixels& snap) const;
  void DrawCells(QPainter& painter, const DevicePixels& snap) const;
  void DrawCellText(QPainter& painter, const QRect& cell, const std::string& text);

  MemStringGrid model_;
  std::optional<std::pair<int, int>> marker_;
};

}  // namespace zelvo::ui
