#pragma once

#include <QImage>

namespace zelvo::ui {

// The banner shown in Image1, from the program's resources. Decoded here rather than
// through Qt's image readers, which would load every image-format plugin at start-up.
QImage LoadBanner();

// An uncompressed 8-bit BMP with its colour table; a null image for anything else.
QImage DecodeBmp8(const QByteArray& bytes);

}  // namespace zelvo::ui
