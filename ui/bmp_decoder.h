#pragma once

#include <QByteArray>
#include <QImage>

namespace zelvo::ui {

// The program's own pictures are uncompressed BMPs, decoded here rather than through
// Qt's image readers, which would look through every image-format plugin at start-up.
// Anything else decodes to a null image.

// 8 bits with a colour table: the banner.
QImage DecodeBmp8(const QByteArray& bytes);
// 32 bits, blue, green, red and alpha: the window's icons.
QImage DecodeBmp32(const QByteArray& bytes);

}  // namespace zelvo::ui
