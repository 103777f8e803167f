/*
 * Reads the banner's bitmap from the resources and decodes it; a failed open gives a null image.
 */
#include "ui/banner.h"

#include <QFile>

#include "ui/bmp_decoder.h"

namespace zelvo::ui {

QImage LoadBanner() {
  QFile file(QStringLiteral(":/banner.bmp"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeBmp8(file.readAll());
}

}  // namespace zelvo::ui
