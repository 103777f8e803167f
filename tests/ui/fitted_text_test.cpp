#include "ui/fitted_text.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "ui/window_font.h"

namespace zelvo::ui {
namespace {

TEST(FittedTextTest, ShrinksToTheLargestSizeThatFitsAndClipsOnlyBelowTheSmallest) {
  const QFont font = WindowFont();
  const struct {
    const char* text;
    int box;
    bool shrunk;
    bool clipped;
  } cases[] = {
      {"20", 16, false, false},          {"100", 16, true, false},     {"-99", 16, true, false},
      {"-8888", 16, true, true},         {"1240000", 49, true, false}, {"44640", 49, false, false},
      {"-123456789012", 49, true, true},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const FittedText fit = FitText(font, text, c.box);
    EXPECT_EQ(fit.shrunk, c.shrunk) << c.text;
    EXPECT_EQ(fit.clipped, c.clipped) << c.text;
    EXPECT_EQ(fit.font.family(), font.family()) << c.text;
    EXPECT_EQ(fit.width, QFontMetrics(fit.font).horizontalAdvance(text)) << c.text;
    const int pixels = fit.font.pixelSize();
    if (c.clipped) {
      EXPECT_EQ(pixels, kSmallestTextPixels) << c.text;
      continue;
    }
    EXPECT_GE(pixels, kSmallestTextPixels) << c.text;
    EXPECT_LE(fit.width, c.box) << c.text;
    QFont larger = fit.font;
    larger.setPixelSize(pixels + 1);
    if (c.shrunk) {
      EXPECT_GT(QFontMetrics(larger).horizontalAdvance(text), c.box) << c.text;
    }
  }
}

}  // namespace
}  // namespace zelvo::ui
