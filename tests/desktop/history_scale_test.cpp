// The history window at the desktop's scale, as the session sets it
// (ZELVO_DESKTOP_SCALE): its bars on whole device pixels, its texts at full size.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "ui/history_window.h"
#include "ui/window_fixture.h"

namespace zelvo::ui {
namespace {

class HistoryScaleTest : public WindowFixture {
 protected:
  const double scale_ = qEnvironmentVariable("ZELVO_DESKTOP_SCALE", "1").toDouble();
  int Device(int logical) const { return static_cast<int>(std::round(logical * scale_)); }
};

TEST_F(HistoryScaleTest, BarsAreWholeDevicePixelsAndTheLargestTotalIsWritten) {
  Open(std::string(kDiary) + "[Zelvo history 2026]\r\n2026-11-03=54321\r\n");
  form().OpenHistory();
  HistoryWindow& history = *form().History();
  // Event: the window manager gives the history window the focus.
  ASSERT_TRUE(WaitActive(&history));
  BarChart& months = history.Months;
  EXPECT_EQ(months.devicePixelRatio(), scale_);
  const QImage shot = months.grab().toImage();
  const ChartLayout layout = months.Layout();
  const QRgb base = months.palette().base().color().rgb();
  int bars = 0;
  for (int k = 0; k < layout.shown; ++k) {
    const QRect& bar = layout.bars[k];
    if (bar.isNull()) continue;
    ++bars;
    const int x = Device(bar.center().x());
    const QRgb colour = shot.pixel(x, Device(bar.top()));
    EXPECT_NE(colour, base);
    // Every device pixel of the bar in its one colour, and the one above it not blended.
    for (int y = Device(bar.top()); y < Device(bar.bottom() + 1); ++y) {
      ASSERT_EQ(shot.pixel(x, y), colour) << "blended at y " << y;
    }
    EXPECT_EQ(shot.pixel(x, Device(bar.top()) - 1), base);
  }
  EXPECT_EQ(bars, 4);  // September, October, November and December
  const auto largest = std::find_if(layout.values.begin(), layout.values.end(),
                                    [](const ChartText& text) { return text.text == "54321"; });
  ASSERT_NE(largest, layout.values.end());
  EXPECT_TRUE(months.rect().contains(largest->rect));
}

}  // namespace
}  // namespace zelvo::ui
