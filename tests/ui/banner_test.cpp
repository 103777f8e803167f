/*
 * Checks the decoders of the window's pictures: DecodeBmp8 on the bytes of the banner resource,
 * DecodeBmp32 on those of the icons. Both must answer bytes that are cut short or of another depth
 * with a null image. Apart from an empty array and a bare "BM", the bad inputs are copies of a
 * good file with one thing changed, so each refusal has one cause.
 */
#include "ui/banner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>

#include "ui/bmp_decoder.h"
#include "ui/window_icon.h"

namespace zelvo::ui {
namespace {

TEST(BannerTest, IsA320By108PictureOf256Colours) {
  const QImage banner = LoadBanner();
  EXPECT_EQ(banner.size(), QSize(320, 108));
  EXPECT_EQ(banner.format(), QImage::Format_Indexed8);
  EXPECT_EQ(banner.colorCount(), 256);
}

TEST(BannerTest, RefusesWhatIsNoUncompressed8BitBmp) {
  QFile file(QStringLiteral(":/banner.bmp"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray good = file.readAll();
  QByteArray four_bit = good;
  // A BMP keeps the low byte of its bits per pixel at offset 28 and that of its compression at
  // offset 30.
  four_bit[28] = 4;
  QByteArray compressed = good;
  compressed[30] = 1;
  for (const QByteArray& bytes :
       {QByteArray(), QByteArray("BM"), good.left(good.size() - 1), four_bit, compressed}) {
    EXPECT_TRUE(DecodeBmp8(bytes).isNull()) << bytes.size();
  }
}

QByteArray Resource(const QString& name) {
  QFile file(name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

TEST(WindowIconTest, IsTheDesktopIconInTheSizesAWindowShows) {
  EXPECT_EQ(WindowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  for (const int size : {16, 32, 48}) {
    const QImage decoded =
        DecodeBmp32(Resource(QStringLiteral(":/icons/" ZELVO_APP_ID "-%1.bmp").arg(size)));
    const QImage desktop(
        QStringLiteral(ZELVO_SOURCE "resources/icons/" ZELVO_APP_ID "-%1.png").arg(size));
    // Both sides are ARGB32, so the comparison covers the transparency too.
    EXPECT_EQ(decoded, desktop.convertToFormat(QImage::Format_ARGB32)) << size;
    EXPECT_EQ(qAlpha(decoded.pixel(0, 0)), 0);  // its rounded corner is see-through
  }
  const QByteArray good = Resource(QStringLiteral(":/icons/" ZELVO_APP_ID "-16.bmp"));
  QByteArray eight_bit = good;
  eight_bit[28] = 8;
  EXPECT_TRUE(DecodeBmp32(good.left(good.size() - 1)).isNull());
  EXPECT_TRUE(DecodeBmp32(eight_bit).isNull());
}

}  // namespace
}  // namespace zelvo::ui
