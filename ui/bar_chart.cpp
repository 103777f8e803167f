/*
 * Keeps the bars, the line and the index of the picked bar, and turns input into picks. On a
 * pickable chart, keys, wheel and mouse end in Pick, which asks for a repaint, calls OnPicked and
 * then tells the screen reader if the chart has the focus. Painting, hit testing and the page step
 * take their places from Layout, worked out afresh at each call from the current size and font.
 */
#include "ui/bar_chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "ui/bar_chart_accessible.h"
#include "ui/device_pixels.h"

namespace zelvo::ui {
namespace {

const QColor kBar(0x4a, 0x7e, 0xbb);
const QColor kPickedBar(0xe0, 0x7b, 0x39);
const QColor kLine(0xd0, 0x21, 0x21);

}  // namespace

BarChart::BarChart(QWidget* parent, int slot, bool pickable)
    : QWidget(parent), slot_(slot), pickable_(pickable) {
  setFocusPolicy(pickable ? Qt::StrongFocus : Qt::NoFocus);
  // Drawn on the colours of a text field, which any theme keeps legible together.
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void BarChart::SetBars(std::vector<ChartBar> bars, std::vector<QString> spoken) {
  bars_ = std::move(bars);
  spoken_ = std::move(spoken);
  // A bar given no spoken label gets an empty one, so that Spoken can be indexed by any bar's
  // number.
  spoken_.resize(bars_.size());
  // Pick does nothing when the index is unchanged. Clearing it first makes the pick below count as
  // new, so OnPicked runs even when the new set is as long as the old.
  picked_ = -1;
  first_shown_ = static_cast<int>(bars_.size());  // the newest on the right
  NotifyChartReset(*this);
  if (pickable_ && !bars_.empty()) {
    Pick(static_cast<int>(bars_.size()) - 1);
  } else {
    update();
  }
}

void BarChart::SetLine(std::optional<ChartLine> line) {
  line_ = line;
  update();
}

ChartLayout BarChart::Layout() const {
  const ChartLayout layout =
      LayOutChart(bars_, line_, fontMetrics(), size(), slot_, first_shown_, picked_);
  first_shown_ = layout.first_shown;
  return layout;
}

void BarChart::Pick(int index) {
  if (bars_.empty()) return;
  // A step past either end stops at the end bar: with bar 3 picked, Page Up by 5 gives -2, which
  // becomes 0. Already at the end, nothing is redrawn or told.
  index = std::clamp(index, 0, static_cast<int>(bars_.size()) - 1);
  if (index == picked_) return;
  picked_ = index;
  update();
  if (OnPicked) OnPicked(picked_);
  TellPicked();
}

void BarChart::TellPicked() {
  if (hasFocus()) NotifyBarFocused(*this, picked_);
}

void BarChart::paintEvent(QPaintEvent*) {
  const ChartLayout layout = Layout();
  QPainter painter(this);
  // Every edge on a device pixel's, at fractional scales too: no bar or line blurred.
  const DevicePixels pixels(painter);
  painter.fillRect(pixels.Line(QRect(0, layout.baseline, width(), 1)),
                   palette().color(QPalette::Mid));
  for (int k = 0; k < layout.shown; ++k) {
    const bool picked = pickable_ && layout.first_shown + k == picked_;
    if (!layout.bars[k].isNull()) {
      painter.fillRect(pixels.Area(layout.bars[k]), picked ? kPickedBar : kBar);
    }
    if (picked && hasFocus()) {
      // A one-pixel outline covers one pixel more than its rectangle each way. A place of 20 by 50
      // becomes 19 by 47 from row 1, drawn over 20 by 48, with a row left free above and below.
      QRect around = layout.places[k].adjusted(0, 1, -1, -2);
      painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
      painter.drawRect(around);
    }
  }
  if (layout.line) {
    const QLine& line = *layout.line;
    painter.fillRect(pixels.Line(QRect(line.x1(), line.y1(), line.x2() - line.x1() + 1, 1)), kLine);
  }
  painter.setPen(palette().color(QPalette::Text));
  for (const auto* texts : {&layout.values, &layout.labels, &layout.groups}) {
    for (const ChartText& text : *texts) {
      painter.drawText(text.rect, Qt::AlignCenter | Qt::TextSingleLine, text.text);
    }
  }
}

void BarChart::keyPressEvent(QKeyEvent* event) {
  // A key held with Shift, Ctrl or Alt is left to the base class; the keypad flag is let through,
  // so that the keypad's arrows pick too.
  if (!pickable_ || event->modifiers() & ~Qt::KeypadModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int page = std::max(1, Layout().shown);
  switch (event->key()) {
    case Qt::Key_Left:
      Pick(picked_ - 1);
      return;
    case Qt::Key_Right:
      Pick(picked_ + 1);
      return;
    case Qt::Key_PageUp:
      Pick(picked_ - page);
      return;
    case Qt::Key_PageDown:
      Pick(picked_ + page);
      return;
    case Qt::Key_Home:
      Pick(0);
      return;
    case Qt::Key_End:
      Pick(static_cast<int>(bars_.size()) - 1);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void BarChart::mousePressEvent(QMouseEvent* event) {
  if (!pickable_ || event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  // Taken once, before the loop: a pick can shift the window of bars, and the click must be
  // matched against the places as they were before it.
  const ChartLayout layout = Layout();
  const QPoint at = event->position().toPoint();
  for (int k = 0; k < layout.shown; ++k) {
    if (layout.places[k].contains(at)) Pick(layout.first_shown + k);
  }
}

void BarChart::wheelEvent(QWheelEvent* event) {
  if (!pickable_ || event->angleDelta().y() == 0) {
    QWidget::wheelEvent(event);
    return;
  }
  Pick(picked_ + (event->angleDelta().y() > 0 ? -1 : 1));
}

void BarChart::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  // After the focus event of the chart itself, which Qt sends once this returns: the
  // reader then moves on to the picked bar's row.
  QTimer::singleShot(0, this, [this] { TellPicked(); });
}

void BarChart::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace zelvo::ui
