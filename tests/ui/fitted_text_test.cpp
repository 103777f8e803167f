/*
 * Checks how FitText puts a number into a box some pixels wide: as it is where it fits, in a
 * smaller font where that is enough, else as kTooWideSign. The sign itself may need the smaller
 * font, so "-5" in 6 pixels is both shrunk and too wide.
 */
#include "ui/fitted_text.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "ui/window_font.h"

namespace zelvo::ui {
namespace {

TEST(FittedTextTest, ShrinksToTheLargestSizeThatFitsAndShowsTheSignBelowTheSmallest) {
  const QFont font = WindowFont();
  const struct {
    const char* text;
    int box;
    bool shrunk;
    bool too_wide;
  } cases[] = {
      {"20", 16, false, false},
      {"100", 16, true, false},
      {"-99", 16, true, false},
      {"-120", 16, false, true},
      {"1000", 16, false, true},
      {"-8888", 16, false, true},
      {"1240000", 49, true, false},
      {"44640", 49, false, false},
      {"-123456789012", 49, false, true},
      {"-2147483648", 49, false, true},
      {"-5", 6, true, true},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const FittedText fit = FitText(font, text, c.box);
    EXPECT_EQ(fit.shrunk, c.shrunk) << c.text;
    EXPECT_EQ(fit.too_wide, c.too_wide) << c.text;
    EXPECT_EQ(fit.Reduced(), c.shrunk || c.too_wide) << c.text;
    EXPECT_EQ(fit.shown, c.too_wide ? QString(kTooWideSign) : text) << c.text;
    EXPECT_EQ(fit.font.family(), font.family()) << c.text;
    const int pixels = fit.font.pixelSize();
    EXPECT_GE(pixels, kSmallestTextPixels) << c.text;
    EXPECT_GE(fit.width, QFontMetrics(fit.font).horizontalAdvance(fit.shown)) << c.text;
    if (c.box < 10) continue;  // narrower than the sign at the smallest size
    EXPECT_LE(fit.width, c.box) << c.text;
    if (c.shrunk && !c.too_wide) {
      // Shows that FitText shrank no further than needed: one font pixel more, and the text of a
      // box of 16 would take at least 16 pixels, the whole box.
      QFont larger = fit.font;
      larger.setPixelSize(pixels + 1);
      EXPECT_GT(QFontMetrics(larger).horizontalAdvance(text), c.box - 1) << c.text;
    }
  }
}

}  // namespace
}  // namespace zelvo::ui
