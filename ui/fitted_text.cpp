#include "ui/fitted_text.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace zelvo::ui {

FittedText FitText(const QFont& font, const QString& text, int box_width) {
  FittedText fit{font, QFontMetrics(font).horizontalAdvance(text)};
  if (fit.width <= box_width) return fit;
  fit.shrunk = true;
  for (int pixels = QFontInfo(font).pixelSize() - 1; pixels >= kSmallestTextPixels; --pixels) {
    fit.font.setPixelSize(pixels);
    fit.width = QFontMetrics(fit.font).horizontalAdvance(text);
    if (fit.width <= box_width) return fit;
  }
  fit.clipped = true;
  return fit;
}

}  // namespace zelvo::ui
