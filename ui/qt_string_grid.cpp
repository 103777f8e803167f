#include "ui/qt_string_grid.h"

#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QToolTip>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ui/device_pixels.h"
#include "ui/fitted_text.h"
#include "ui/grid_accessible.h"

namespace zelvo::ui {
namespace {

constexpr int kTextLeft = 2;  // the text's distance from its cell's left edge, room allowing

// A cell's text laid out for its column's width.
struct ShapedText {
  QStaticText text;
  FittedText fit;
  int height;  // of a line in the fitted font
};

// The grids show few distinct texts (day numbers, small totals), each many times:
// shaping each once keeps the first paint quick. All grids draw in the window's font.
const ShapedText& Shaped(const std::string& text, int width, const QFont& font) {
  static QHash<std::pair<QString, int>, ShapedText> cache;
  const std::pair<QString, int> key{QString::fromStdString(text), width};
  auto it = cache.find(key);
  if (it == cache.end()) {
    const FittedText fit = FitText(font, key.first, width);
    QStaticText shaped(fit.shown);
    shaped.setTextFormat(Qt::PlainText);
    shaped.prepare(QTransform(), fit.font);
    it = cache.insert(key, ShapedText{shaped, fit, QFontMetrics(fit.font).height()});
  }
  return *it;
}

}  // namespace

QtStringGrid::QtStringGrid(QWidget* parent, int tag) : QFrame(parent), model_(tag) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kBorder);
  // Not a tab stop, but a click still gives it the focus for the arrow keys.
  setFocusPolicy(Qt::ClickFocus);
  InstallGridAccessibility();
  model_.OnSelectCell = [this](StringGrid&, int col, int row, bool& can_select) {
    if (OnSelectCell) OnSelectCell(*this, col, row, can_select);
  };
}

void QtStringGrid::SetCell(int ACol, int ARow, const std::string& text) {
  if (model_.Cell(ACol, ARow) == text) return;
  model_.SetCell(ACol, ARow, text);
  update();  // a region of single cells would make each paint clip against hundreds of rectangles
  NotifyCellTextChanged(*this, ACol, ARow);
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

void QtStringGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const DevicePixels snap(painter);
  DrawBorder(painter, snap);
  painter.setClipRect(contentsRect());
  DrawCells(painter, snap);
  const QRect current = CellRect(model_.Col(), model_.Row());
  const QPalette& colours = palette();
  for (int row = 0; row < MemStringGrid::kRowCount; ++row) {
    for (int col = 0; col < MemStringGrid::kColCount; ++col) {
      const std::string& text = model_.Cell(col, row);
      if (text.empty()) continue;
      const QRect cell = CellRect(col, row);
      if (cell.isEmpty()) continue;
      const bool is_current = cell == current && row > 0 && col > 0;
      painter.setPen(is_current ? colours.highlightedText().color() : colours.text().color());
      DrawCellText(painter, cell, text);
    }
  }
  DrawKeyboardCell(painter, snap);
}

void QtStringGrid::DrawKeyboardCell(QPainter& painter, const DevicePixels& snap) const {
  if (!hasFocus()) return;
  const auto [col, row] = KeyboardCell();
  const QRect cell = CellRect(col, row);
  if (cell.isEmpty() || col < 1 || row < 1) return;
  // Every other pixel, as a focus rectangle is drawn, in the colour of the cell's text.
  const bool is_current = col == model_.Col() && row == model_.Row();
  const QBrush dots(is_current ? palette().highlightedText().color() : palette().text().color(),
                    Qt::Dense4Pattern);
  painter.fillRect(snap.Line({cell.left(), cell.top(), cell.width(), 1}), dots);
  painter.fillRect(snap.Line({cell.left(), cell.bottom(), cell.width(), 1}), dots);
  painter.fillRect(snap.Line({cell.left(), cell.top(), 1, cell.height()}), dots);
  painter.fillRect(snap.Line({cell.right(), cell.top(), 1, cell.height()}), dots);
}

void QtStringGrid::DrawBorder(QPainter& painter, const DevicePixels& snap) const {
  // Sunken: dark above and left, light below and right, two pixels wide.
  const QPalette& colours = palette();
  const QRect outer = rect();
  const auto fill = [&](int x, int y, int w, int h, const QBrush& brush) {
    painter.fillRect(snap.Area({x, y, w, h}), brush);
  };
  fill(outer.left(), outer.top(), outer.width(), kBorder, colours.dark());
  fill(outer.left(), outer.top(), kBorder, outer.height(), colours.dark());
  fill(outer.left() + 1, outer.bottom() - 1, outer.width() - 1, kBorder, colours.light());
  fill(outer.right() - 1, outer.top() + 1, kBorder, outer.height() - 1, colours.light());
  fill(outer.left() + 1, outer.top() + 1, outer.width() - 3, 1, colours.shadow());
  fill(outer.left() + 1, outer.top() + 1, 1, outer.height() - 3, colours.shadow());
}

void QtStringGrid::DrawCells(QPainter& painter, const DevicePixels& snap) const {
  const QPalette& colours = palette();
  const QRect inner = contentsRect();
  painter.fillRect(snap.Area(inner), colours.base());
  // The fixed row and column, and the current cell; the lines go over them, so that
  // every line stays as wide as the others.
  painter.fillRect(snap.Area({inner.left(), inner.top(), inner.width(), kRowHeights[0]}),
                   colours.button());
  painter.fillRect(snap.Area({inner.left(), inner.top(), model_.ColWidth(0), inner.height()}),
                   colours.button());
  const QRect current = CellRect(model_.Col(), model_.Row());
  if (!current.isEmpty()) painter.fillRect(snap.Area(current), colours.highlight());
  // A line right of every shown column and below every row.
  int x_end = inner.left();
  for (int col = 0; col < MemStringGrid::kColCount; ++col) {
    const QRect cell = CellRect(col, 0);
    if (cell.isEmpty()) continue;
    painter.fillRect(snap.Line({cell.right() + 1, inner.top(), 1, inner.height()}), colours.mid());
    x_end = cell.right() + 2;
  }
  for (int row = 0; row < MemStringGrid::kRowCount; ++row) {
    const QRect line(inner.left(), RowTop(row) + kRowHeights[row], x_end - inner.left(), 1);
    painter.fillRect(snap.Line(line), colours.mid());
  }
}

void QtStringGrid::DrawCellText(QPainter& painter, const QRect& cell, const std::string& text) {
  const ShapedText& shaped = Shaped(text, cell.width(), font());
  const int left = std::clamp(cell.width() - shaped.fit.width, 0, kTextLeft);
  const int top = (cell.height() - shaped.height) / 2;
  if (!shaped.fit.Reduced()) {
    painter.drawStaticText(cell.left() + left, cell.top() + top, shaped.text);
    return;
  }
  // Drawn smaller, or as the sign that it does not fit; clipped to its own cell all the
  // same, as a string grid clips, should a font's ink reach further than it tells.
  painter.save();
  painter.setFont(shaped.fit.font);
  painter.setClipRect(cell, Qt::IntersectClip);
  painter.drawStaticText(cell.left() + left, cell.top() + top, shaped.text);
  painter.restore();
}

bool QtStringGrid::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QFrame::event(event);
  // A cell drawn smaller or clipped shows its whole text.
  const auto* help = static_cast<QHelpEvent*>(event);
  const std::optional<std::pair<int, int>> cell = CellAt(help->pos(), 0);
  if (cell) {
    const std::string& text = model_.Cell(cell->first, cell->second);
    const QRect rect = CellRect(cell->first, cell->second);
    if (!text.empty() && Shaped(text, rect.width(), font()).fit.Reduced()) {
      QToolTip::showText(help->globalPos(), QString::fromStdString(text), this, rect);
      return true;
    }
  }
  QToolTip::hideText();
  event->ignore();
  return true;
}

std::optional<std::pair<int, int>> QtStringGrid::CellAt(QPoint point, int first) const {
  for (int row = first; row < MemStringGrid::kRowCount; ++row) {
    for (int col = first; col < MemStringGrid::kColCount; ++col) {
      if (CellRect(col, row).contains(point)) return std::pair{col, row};
    }
  }
  return std::nullopt;
}

bool QtStringGrid::ShowsDay(int ACol) const {
  return ACol >= 1 && ACol < MemStringGrid::kColCount && !model_.Cell(ACol, 0).empty();
}

void QtStringGrid::PlaceMarker(int ACol) {
  if (!ShowsDay(ACol)) throw std::logic_error("keyboard marker on a day the grid does not show");
  marker_ = std::pair{ACol, 1};
  update();
  NotifyKeyboardCell(*this);
}

std::pair<int, int> QtStringGrid::KeyboardCell() const {
  return marker_.value_or(std::pair{model_.Col(), model_.Row()});
}

void QtStringGrid::SelectByUser(int ACol, int ARow) {
  model_.Select(ACol, ARow);
  if (model_.Col() == ACol && model_.Row() == ARow) marker_.reset();
  update();
  NotifyKeyboardCell(*this);
}

void QtStringGrid::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // Fixed cells (row 0, column 0) cannot be selected.
  if (const auto cell = CellAt(event->position().toPoint(), 1)) {
    SelectByUser(cell->first, cell->second);
  }
}

void QtStringGrid::keyPressEvent(QKeyEvent* event) {
  auto [col, row] = KeyboardCell();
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
  // A key that would leave the days shown, for a fixed cell, a day after today, past the
  // month's end or the parking column, leaves the keyboard where it is: there it would
  // select nothing, and a screen reader would have nothing to read.
  if (row < 1 || row >= MemStringGrid::kRowCount || !ShowsDay(col)) return;
  const auto move = [this, col, row] { SelectByUser(col, row); };
  if (RunKeyMove) {
    RunKeyMove(move);
  } else {
    move();
  }
}

}  // namespace zelvo::ui
