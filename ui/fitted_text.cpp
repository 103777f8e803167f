#include "ui/fitted_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <optional>

namespace zelvo::ui {
namespace {

// The room a text takes from its starting point: its advance, or further where a glyph's
// ink reaches past it.
int RoomOf(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const QRect ink = metrics.boundingRect(text);
  return std::max(metrics.horizontalAdvance(text), ink.right() + 1);
}

// The text in the largest pixel size from the font's own down to the smallest that fits;
// nullopt when none does.
std::optional<FittedText> Shrink(const QFont& font, const QString& text, int box_width) {
  FittedText fit{font, text, RoomOf(font, text)};
  if (fit.width <= box_width) return fit;
  fit.shrunk = true;
  for (int pixels = QFontInfo(font).pixelSize() - 1; pixels >= kSmallestTextPixels; --pixels) {
    fit.font.setPixelSize(pixels);
    fit.width = RoomOf(fit.font, text);
    if (fit.width <= box_width) return fit;
  }
  return std::nullopt;
}

}  // namespace

FittedText FitText(const QFont& font, const QString& text, int box_width) {
  if (std::optional<FittedText> fit = Shrink(font, text, box_width)) return *fit;
  const QString sign = QString::fromLatin1(kTooWideSign);
  FittedText fit = Shrink(font, sign, box_width).value_or(FittedText{font, sign, 0});
  if (fit.width == 0) {  // a box narrower than the sign itself: the sign at the smallest size
    fit.font.setPixelSize(kSmallestTextPixels);
    fit.width = RoomOf(fit.font, sign);
  }
  fit.shrunk = fit.font != font;
  fit.too_wide = true;
  return fit;
}

}  // namespace zelvo::ui
