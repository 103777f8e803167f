#include "ui/window_font.h"

#include <QApplication>
#include <QFont>

#include "ui/error_box.h"

namespace zelvo::ui {

void PrepareApplication() {
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  }
}

void SetUpApplication(QApplication& application) {
  application.setApplicationName(kApplicationTitle);
  QFont::insertSubstitution(QString::fromUtf8(kWindowFontFamily), kSubstituteFamily);
  QFont font(QString::fromUtf8(kWindowFontFamily));
  font.setPixelSize(kWindowFontPixels);
  QApplication::setFont(font);
}

}  // namespace zelvo::ui
