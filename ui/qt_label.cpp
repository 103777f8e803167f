#include "ui/qt_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/fitted_text.h"

namespace zelvo::ui {

bool QtLabel::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QLabel::event(event);
  if (FitText(font(), text(), contentsRect().width()).Reduced()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

void QtLabel::paintEvent(QPaintEvent* event) {
  const FittedText fit = FitText(font(), text(), contentsRect().width());
  if (!fit.Reduced()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(fit.font);
  const Qt::Alignment alignment =
      fit.clipped ? Qt::AlignLeft | Qt::AlignVCenter : QLabel::alignment();
  painter.drawText(contentsRect(), static_cast<int>(alignment), text());  // clips to the box
}

}  // namespace zelvo::ui
