#pragma once

#include <QFont>
#include <QString>

namespace zelvo::ui {

// The smallest size a number is drawn in: still legible.
inline constexpr int kSmallestTextPixels = 8;
// What a box shows for a text too wide for it even at the smallest size, as spreadsheets
// do: a number cut short would read as another number.
inline constexpr char kTooWideSign[] = "##";

// How a text is drawn in a box of a given width. In the box's font if it fits; else in
// the largest smaller pixel size of the same font, down to kSmallestTextPixels, that
// fits; else the box shows kTooWideSign instead, fitted the same way. A text fits when
// both its advance and its ink stay inside the box.
struct FittedText {
  QFont font;
  QString shown;  // the text, or kTooWideSign
  int width = 0;  // the room `shown` takes in `font`
  bool shrunk = false;
  bool too_wide = false;

  // Whether the box shows less than the text at its own size, so that a tooltip has to
  // show it whole.
  bool Reduced() const { return shrunk || too_wide; }
};

FittedText FitText(const QFont& font, const QString& text, int box_width);

}  // namespace zelvo::ui
