/*
 * Builds the window's icon from 16, 32 and 48 pixel bitmaps in the application's resources,
 * skipping any that cannot be opened.
 */
#include "ui/window_icon.h"

#include <QFile>
#include <QPixmap>

#include "ui/bmp_decoder.h"

namespace zelvo::ui {

QIcon WindowIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48}) {
    QFile file(QStringLiteral(":/icons/" ZELVO_APP_ID "-%1.bmp").arg(size));
    if (!file.open(QIODevice::ReadOnly)) continue;
    icon.addPixmap(QPixmap::fromImage(DecodeBmp32(file.readAll())));
  }
  return icon;
}

}  // namespace zelvo::ui
