#pragma once

#include <QFont>
#include <QString>

namespace zelvo::ui {

// The smallest size a number is drawn in before it is clipped: still legible.
inline constexpr int kSmallestTextPixels = 8;

// How a text is drawn in a box of a given width. In the box's font if it fits; else in
// the largest smaller pixel size of the same font, down to kSmallestTextPixels, that
// fits; else in that smallest size, clipped to the box.
struct FittedText {
  QFont font;
  int width = 0;  // the text's advance in that font
  bool shrunk = false;
  bool clipped = false;

  // Whether the box shows less than the text at its own size, so that a tooltip has to
  // show it whole.
  bool Reduced() const { return shrunk || clipped; }
};

FittedText FitText(const QFont& font, const QString& text, int box_width);

}  // namespace zelvo::ui
