// The window at the desktop's scale, as the session sets it (ZELVO_DESKTOP_SCALE): the
// same layout in logical pixels, drawn at the device's resolution.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <map>

#include "ui/window_fixture.h"
#include "x11.h"

namespace zelvo::ui {
namespace {

class ScaleTest : public WindowFixture {
 protected:
  const double scale_ = qEnvironmentVariable("ZELVO_DESKTOP_SCALE", "1").toDouble();
  QSize Scaled(QSize size) const { return (QSizeF(size) * scale_).toSize(); }
};

TEST_F(ScaleTest, TheWindowIsTheDesktopScaleLargerWithTheSameLayout) {
  Open();
  EXPECT_EQ(form().devicePixelRatio(), scale_);
  EXPECT_EQ(XWindowSize(form().winId()), Scaled({581, 320}));
  EXPECT_EQ(form().size(), QSize(581, 320));
  EXPECT_EQ(form().gd3.geometry(), QRect(9, 253, 565, 56));
  EXPECT_EQ(form().SpinEdit1.geometry(), QRect(520, 12, 49, 21));
  EXPECT_EQ(form().Image1.grab().size(), Scaled({320, 108}));  // the banner, scaled

  // Text is drawn at the scaled size, not drawn small and stretched.
  const QImage caption = form().Label5.grab().toImage();
  int top = caption.height();
  int bottom = -1;
  for (int y = 0; y < caption.height(); ++y) {
    for (int x = 0; x < caption.width(); ++x) {
      if (qGray(caption.pixel(x, y)) >= 96) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GE(bottom - top + 1, 9 * scale_);
  if (scale_ == 2) form().grab().save(ZELVO_TEST_OUTPUT "zelvo-window@2x.png");
}

TEST_F(ScaleTest, GridLinesAreWholeDevicePixelsOfOneWidth) {
  Open();
  QtStringGrid& grid = form().gd3;  // October: outside the range, its row 2 is empty
  const QImage shot = grid.grab().toImage();
  const QRgb line = grid.palette().mid().color().rgb();
  const QRgb base = grid.palette().base().color().rgb();
  const QRect first = grid.CellRect(1, 2);
  const QRect last = grid.CellRect(31, 2);
  const int y = static_cast<int>((first.center().y() + 0.5) * scale_);
  std::map<int, int> widths;  // line width in device pixels -> how many lines
  int run = 0;
  // From inside day 1 to inside day 31, past the 30 lines between them.
  for (int x = static_cast<int>((first.left() + 1) * scale_); x < last.right() * scale_; ++x) {
    const QRgb pixel = shot.pixel(x, y);
    ASSERT_TRUE(pixel == line || pixel == base) << "blended pixel at x " << x;
    if (pixel == line) {
      ++run;
    } else if (run > 0) {
      ++widths[run];
      run = 0;
    }
  }
  ASSERT_EQ(widths.size(), 1u) << "lines of " << widths.size() << " widths";
  EXPECT_EQ(widths.begin()->first, std::max(1, qRound(scale_)));
  EXPECT_EQ(widths.begin()->second, 30);  // between the 31 day columns
}

}  // namespace
}  // namespace zelvo::ui
