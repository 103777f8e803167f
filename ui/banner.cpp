#include "ui/banner.h"

#include <QFile>
#include <QtEndian>

namespace zelvo::ui {
namespace {

quint32 U32(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 U16(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

}  // namespace

QImage DecodeBmp8(const QByteArray& bytes) {
  constexpr int kInfoAt = 14;
  if (bytes.size() < kInfoAt + 40 || !bytes.startsWith("BM")) return {};
  const quint32 pixels_at = U32(bytes, 10);
  const quint32 info_size = U32(bytes, kInfoAt);
  const auto width = static_cast<qint32>(U32(bytes, kInfoAt + 4));
  const auto height = static_cast<qint32>(U32(bytes, kInfoAt + 8));
  const quint16 bits = U16(bytes, kInfoAt + 14);
  const quint32 compression = U32(bytes, kInfoAt + 16);
  const quint32 used = U32(bytes, kInfoAt + 32);
  const quint32 colours = used == 0 ? 256 : used;
  const qint64 stride = (width + 3) / 4 * 4;
  if (bits != 8 || compression != 0 || width <= 0 || height <= 0 || colours > 256 ||
      kInfoAt + info_size + 4 * colours > pixels_at || pixels_at + stride * height > bytes.size()) {
    return {};
  }
  QList<QRgb> table;
  for (quint32 i = 0; i < colours; ++i) {
    const auto* bgr =
        reinterpret_cast<const uchar*>(bytes.constData()) + kInfoAt + info_size + 4 * i;
    table.append(qRgb(bgr[2], bgr[1], bgr[0]));
  }
  QImage image(width, height, QImage::Format_Indexed8);
  image.setColorTable(table);
  for (int y = 0; y < height; ++y) {  // rows are stored bottom-up
    const char* row = bytes.constData() + pixels_at + stride * (height - 1 - y);
    std::copy(row, row + width, image.scanLine(y));
  }
  return image;
}

QImage LoadBanner() {
  QFile file(QStringLiteral(":/banner.bmp"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeBmp8(file.readAll());
}

}  // namespace zelvo::ui
