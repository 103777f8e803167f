#include "ui/window_font.h"

#include <QApplication>
#include <QFont>

#include "ui/error_box.h"
#include "ui/window_icon.h"

namespace zelvo::ui {

QFont WindowFont() {
  QFont font(QString::fromUtf8(kWindowFontFamily));
  font.setPixelSize(kWindowFontPixels);
  font.setStyleStrategy(QFont::NoFontMerging);
  // Fully hinted glyphs sit on whole pixels, so each is rasterised once rather than once
  // per fraction of a pixel it falls on: the window's first paint loads a third of the
  // glyphs it would. Numbers still fit by what is drawn (see FitText).
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void SetUpApplication(QApplication& application) {
  application.setApplicationName(kApplicationTitle);
  // Ties the window to its desktop entry, for the desktop's icon and name.
  QGuiApplication::setDesktopFileName(ZELVO_APP_ID);
  QApplication::setWindowIcon(WindowIcon());
  QFont::insertSubstitution(QString::fromUtf8(kWindowFontFamily), kSubstituteFamily);
  // Every widget the window makes lays its text out from the start in the window's font,
  // never first in one that would look up fallback fonts.
  QApplication::setFont(WindowFont());
}

}  // namespace zelvo::ui
