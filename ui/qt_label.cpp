#include "ui/qt_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/fitted_text.h"

namespace zelvo::ui {

bool QtLabel::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QLabel::event(event);
  QString tip = FitText(font(), text(), contentsRect().width()).Reduced() ? text() : QString();
  if (const QString more = MoreTip ? MoreTip() : QString(); !more.isEmpty()) {
    tip += (tip.isEmpty() ? "" : "\n") + more;
  }
  if (!tip.isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

void QtLabel::paintEvent(QPaintEvent*) {
  // Drawn here at every size, not by QLabel: one way of drawing a figure, whether it fits
  // or is drawn smaller.
  const FittedText fit = FitText(font(), text(), contentsRect().width());
  QPainter painter(this);
  painter.setFont(fit.font);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(contentsRect(), static_cast<int>(alignment()), fit.shown);
}

}  // namespace zelvo::ui
