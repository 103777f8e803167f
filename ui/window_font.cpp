#include "ui/window_font.h"

#include <QApplication>
#include <QFont>

#include "ui/error_box.h"
#include "ui/window_icon.h"

namespace zelvo::ui {

QFont WindowFont() {
  QFont font = QApplication::font();
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

void SetUpApplication(QApplication& application) {
  application.setApplicationName(kApplicationTitle);
  // Ties the window to its desktop entry, for the desktop's icon and name.
  QGuiApplication::setDesktopFileName(ZELVO_APP_ID);
  QApplication::setWindowIcon(WindowIcon());
  QFont::insertSubstitution(QString::fromUtf8(kWindowFontFamily), kSubstituteFamily);
  QFont font(QString::fromUtf8(kWindowFontFamily));
  font.setPixelSize(kWindowFontPixels);
  QApplication::setFont(font);
}

}  // namespace zelvo::ui
