#include "ui/banner.h"

#include <gtest/gtest.h>

#include <QFile>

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
  four_bit[28] = 4;
  QByteArray compressed = good;
  compressed[30] = 1;
  for (const QByteArray& bytes :
       {QByteArray(), QByteArray("BM"), good.left(good.size() - 1), four_bit, compressed}) {
    EXPECT_TRUE(DecodeBmp8(bytes).isNull()) << bytes.size();
  }
}

}  // namespace
}  // namespace zelvo::ui
