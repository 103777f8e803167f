/*
 * Reads 8-bit and 32-bit BMP bytes into a QImage. Each decoder has ReadLayout pick out the header
 * fields, turns down a picture that is not of its own depth, and then copies one row at a time,
 * top row first, from where Row finds it. A refusal returns a null image.
 */
#include "ui/bmp_decoder.h"

#include <QtEndian>
#include <algorithm>

namespace zelvo::ui {
namespace {

constexpr int kInfoAt = 14;  // the info header follows the 14-byte file header

quint32 U32(const QByteArray& bytes, qint64 at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 U16(const QByteArray& bytes, qint64 at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The fields of an uncompressed BMP's headers that this program's pictures use.
struct BmpLayout {
  quint32 pixels_at;
  quint32 info_size;
  qint32 width;
  qint32 height;  // rows are stored bottom-up
  quint16 bits;
  quint32 colours_used;
};

bool ReadLayout(const QByteArray& bytes, BmpLayout& layout) {
  // These 54 bytes hold every field read below, the last of them within the first 50, so U32 and
  // U16 make no check of their own.
  if (bytes.size() < kInfoAt + 40 || !bytes.startsWith("BM")) return false;
  layout = {U32(bytes, 10),
            U32(bytes, kInfoAt),
            static_cast<qint32>(U32(bytes, kInfoAt + 4)),
            static_cast<qint32>(U32(bytes, kInfoAt + 8)),
            U16(bytes, kInfoAt + 14),
            U32(bytes, kInfoAt + 32)};
  const quint32 compression = U32(bytes, kInfoAt + 16);
  // A negative height would mean rows stored top-down, which Row does not handle.
  return compression == 0 && layout.width > 0 && layout.height > 0;
}

// With 3 rows, y 0 is the last one stored, 2 strides after pixels_at.
const uchar* Row(const QByteArray& bytes, const BmpLayout& layout, qint64 stride, int y) {
  return reinterpret_cast<const uchar*>(bytes.constData()) + layout.pixels_at +
         stride * (layout.height - 1 - y);
}

}  // namespace

QImage DecodeBmp8(const QByteArray& bytes) {
  BmpLayout layout;
  if (!ReadLayout(bytes, layout) || layout.bits != 8) return {};
  // A count of 0 stands for the full table of 256.
  const quint32 colours = layout.colours_used == 0 ? 256 : layout.colours_used;
  // Stored rows are padded to a multiple of 4 bytes: a width of 5 takes 8.
  const qint64 stride = (layout.width + 3) / 4 * 4;
  if (colours > 256 || kInfoAt + layout.info_size + 4 * colours > layout.pixels_at ||
      layout.pixels_at + stride * layout.height > bytes.size()) {
    return {};
  }
  QList<QRgb> table;
  for (quint32 i = 0; i < colours; ++i) {
    const auto* bgr =
        reinterpret_cast<const uchar*>(bytes.constData()) + kInfoAt + layout.info_size + 4 * i;
    table.append(qRgb(bgr[2], bgr[1], bgr[0]));
  }
  QImage image(layout.width, layout.height, QImage::Format_Indexed8);
  image.setColorTable(table);
  for (int y = 0; y < layout.height; ++y) {
    const uchar* row = Row(bytes, layout, stride, y);
    // Copies the width only, leaving the padding behind.
    std::copy(row, row + layout.width, image.scanLine(y));
  }
  return image;
}

QImage DecodeBmp32(const QByteArray& bytes) {
  BmpLayout layout;
  if (!ReadLayout(bytes, layout) || layout.bits != 32) return {};
  // At 4 bytes a pixel, rows need no padding.
  const qint64 stride = qint64{layout.width} * 4;
  if (kInfoAt + layout.info_size > layout.pixels_at ||
      layout.pixels_at + stride * layout.height > bytes.size()) {
    return {};
  }
  QImage image(layout.width, layout.height, QImage::Format_ARGB32);
  for (int y = 0; y < layout.height; ++y) {
    const uchar* bgra = Row(bytes, layout, stride, y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < layout.width; ++x, bgra += 4) {
      out[x] = qRgba(bgra[2], bgra[1], bgra[0], bgra[3]);
    }
  }
  return image;
}

}  // namespace zelvo::ui
