#include "ui/qt_string_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zelvo::ui {

QtStringGrid::QtStringGrid(QWidget* parent, int tag) : QFrame(parent), model_(tag) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kBorder);
  // Not a tab stop, but a click still gives it the focus for the arrow keys.
  setFocusPolicy(Qt::ClickFocus);
  model_.OnSelectCell = [this](StringGrid&, int col, int row, bool& can_select) {
    if (OnSelectCell) OnSelectCell(*this, col, row, can_select);
  };
}

void QtStringGrid::SetCell(int ACol, int ARow, const std::string& text) {
  if (model_.Cell(ACol, ARow) == text) return;
  model_.SetCell(ACol, ARow, text);
  update(CellRect(ACol, ARow));
}

void QtStringGrid::SetColWidth(int ACol, int width) {
  model_.SetColWidth(ACol, width);
  update();
}

void QtStringGrid::SetCol(int ACol) {
  model_.SetCol(ACol);
  update();
}

void QtStringGrid::SetLeftCol(int ACol) {
  model_.SetLeftCol(ACol);
  update();
}

int QtStringGrid::ColLeft(int ACol) const {
  const int left = contentsRect().left();
  if (ACol == 0) return left;
  if (ACol < model_.LeftCol()) return -1;
  int x = left + model_.ColWidth(0) + 1;
  for (int c = model_.LeftCol(); c < ACol; ++c) x += model_.ColWidth(c) + 1;
  return x < contentsRect().right() + 1 ? x : -1;
}

int QtStringGrid::RowTop(int ARow) const {
  int y = contentsRect().top();
  for (int r = 0; r < ARow; ++r) y += kRowHeights[r] + 1;
  return y;
}

QRect QtStringGrid::CellRect(int ACol, int ARow) const {
  const int x = ColLeft(ACol);
  if (x < 0) return {};
  return QRect(x, RowTop(ARow), model_.ColWidth(ACol), kRowHeights[ARow]);
}

void QtStringGrid::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  const QPalette& colours = palette();
  painter.fillRect(contentsRect(), colours.base());
  for (int row = 0; row < MemStringGrid::kRowCount; ++row) {
    for (int col = 0; col < MemStringGrid::kColCount; ++col) {
      const QRect cell = CellRect(col, row);
      if (cell.isEmpty()) continue;
      const bool fixed = row == 0 || col == 0;
      const bool current = !fixed && col == model_.Col() && row == model_.Row();
      painter.fillRect(cell, fixed     ? colours.button()
                             : current ? colours.highlight()
                                       : colours.base());
      // One-pixel lines right of and below every cell.
      painter.fillRect(cell.right() + 1, cell.top(), 1, cell.height() + 1, colours.mid());
      painter.fillRect(cell.left(), cell.bottom() + 1, cell.width(), 1, colours.mid());
      const std::string& text = model_.Cell(col, row);
      if (text.empty()) continue;
      painter.setPen(current ? colours.highlightedText().color() : colours.text().color());
      painter.drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromStdString(text));
    }
  }
}

void QtStringGrid::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  for (int row = 1; row < MemStringGrid::kRowCount; ++row) {
    for (int col = 1; col < MemStringGrid::kColCount; ++col) {
      if (CellRect(col, row).contains(event->position().toPoint())) {
        model_.Select(col, row);
        update();
        return;
      }
    }
  }
}

void QtStringGrid::keyPressEvent(QKeyEvent* event) {
  int col = model_.Col();
  int row = model_.Row();
  switch (event->key()) {
    case Qt::Key_Left:
      --col;
      break;
    case Qt::Key_Right:
      ++col;
      break;
    case Qt::Key_Up:
      --row;
      break;
    case Qt::Key_Down:
      ++row;
      break;
    default:
      QFrame::keyPressEvent(event);
      return;
  }
  model_.Select(col, row);
  update();
}

}  // namespace zelvo::ui
