// What a number leaves on the screen in its cell or label: the number whole, at a
// legible size, or the sign that it does not fit; never a number cut short, which would
// read as another. Run at 1x and, through QT_SCALE_FACTOR, at 2x.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <optional>

#include "ui/fitted_text.h"
#include "ui/window_fixture.h"
#include "ui/window_font.h"

namespace zelvo::ui {
namespace {

// The ink of an image: the box around the pixels that differ from its background, and
// those pixels' grey levels within it.
struct Ink {
  QRect box;
  QImage grey;
};

Ink InkOf(const QImage& image, QRgb background) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    }
  }
  return {box, image.copy(box).convertToFormat(QImage::Format_Grayscale8)};
}

// Whether two inks are the same shape: the same size, and no pixel far off in grey (edges
// blend differently where glyphs fall on other fractions of a pixel).
bool SameInk(const Ink& a, const Ink& b) {
  if (a.box.size() != b.box.size() || a.box.isEmpty()) return false;
  for (int y = 0; y < a.grey.height(); ++y) {
    for (int x = 0; x < a.grey.width(); ++x) {
      if (std::abs(qGray(a.grey.pixel(x, y)) - qGray(b.grey.pixel(x, y))) > 80) return false;
    }
  }
  return true;
}

// The ink of a text drawn whole at a pixel size, on nothing that could clip it, from a
// point `shift` pixels right of a whole one: glyphs are drawn at fractional positions.
Ink WholeInk(const QString& text, int pixels, qreal shift, qreal scale, QColor ink,
             QColor background) {
  QFont font = WindowFont();
  font.setPixelSize(pixels);
  QImage image((QSizeF(120, 40) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(background);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QPointF(10 + shift, 30), text);
  painter.end();
  return InkOf(image, background.rgb());
}

// What a box shows: the text itself or the sign, whole at a size from the window's own
// down to the smallest; nullopt when it shows neither whole.
std::optional<QString> Shown(const Ink& ink, const QString& text, qreal scale, QColor pen,
                             QColor background) {
  for (const QString& candidate : {text, QString(kTooWideSign)}) {
    for (int pixels = kWindowFontPixels; pixels >= kSmallestTextPixels; --pixels) {
      for (qreal shift = 0; shift < 1; shift += 1.0 / 16) {
        if (SameInk(ink, WholeInk(candidate, pixels, shift, scale, pen, background))) {
          return candidate;
        }
      }
    }
  }
  return std::nullopt;
}

enum Expected { kWhole, kWholeOrSign, kSign };

bool AsExpected(const QString& shown, const QString& text, Expected expected) {
  if (expected == kWhole) return shown == text;
  if (expected == kSign) return shown == kTooWideSign;
  return true;
}

class NumberInkTest : public WindowFixture {
 protected:
  qreal Scale() { return form().devicePixelRatio(); }
  QRect Device(const QRect& rect) {
    return QRectF(QPointF(rect.topLeft()) * Scale(), QSizeF(rect.size()) * Scale()).toRect();
  }
};

TEST_F(NumberInkTest, EveryNumberInA16PixelCellShowsWholeOrAsTheSign) {
  Open();
  QtStringGrid& grid = form().gd2;  // November: no current cell in view
  const QRect cell = grid.CellRect(4, 1);
  ASSERT_EQ(cell.width(), 16);
  grid.SetCell(4, 1, "");
  const QImage blank = grid.grab().toImage();
  const QColor pen = grid.palette().text().color();
  const QColor base = grid.palette().base().color();
  const struct {
    const char* value;
    Expected expected;
  } cases[] = {
      {"-120", kWholeOrSign}, {"1000", kWholeOrSign}, {"1240", kWholeOrSign},
      {"-999", kWholeOrSign}, {"-8888", kSign},       {"100", kWhole},
      {"-99", kWhole},        {"20", kWhole},
  };
  for (const auto& c : cases) {
    const QString value = QString::fromUtf8(c.value);
    grid.SetCell(4, 1, c.value);
    const QImage shot = grid.grab().toImage();
    ASSERT_EQ(shot.size(), blank.size());
    const QRect inside = Device(cell);
    int outside = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        outside += !inside.contains(x, y) && shot.pixel(x, y) != blank.pixel(x, y);
      }
    }
    EXPECT_EQ(outside, 0) << c.value << " runs out of its cell";
    const Ink ink = InkOf(shot.copy(inside), base.rgb());
    const std::optional<QString> shown = Shown(ink, value, Scale(), pen, base);
    ASSERT_TRUE(shown) << c.value << " is drawn cut, or below " << kSmallestTextPixels << " px";
    EXPECT_TRUE(AsExpected(*shown, value, c.expected))
        << c.value << " is drawn as " << shown->toStdString();
    // Read whole by a screen reader, whatever the cell shows.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    EXPECT_EQ(table->tableInterface()->cellAt(1, 4)->text(QAccessible::Name), value);
  }
}

TEST_F(NumberInkTest, EveryFigureInALabelShowsWholeOrAsTheSign) {
  Open();
  QtLabel& label = form().Label3;
  const QColor pen = label.palette().windowText().color();
  const QColor base = label.palette().window().color();
  const struct {
    const char* value;
    Expected expected;
  } cases[] = {
      {"21", kWhole},           {"-44640", kWhole},
      {"1240000", kWhole},      {"-2147483648", kWholeOrSign},
      {"-123456789012", kSign},
  };
  for (const auto& c : cases) {
    const QString value = QString::fromUtf8(c.value);
    label.SetCaption(c.value);
    const Ink ink = InkOf(label.grab().toImage(), base.rgb());
    const std::optional<QString> shown = Shown(ink, value, Scale(), pen, base);
    ASSERT_TRUE(shown) << c.value << " is drawn cut, or below " << kSmallestTextPixels << " px";
    EXPECT_TRUE(AsExpected(*shown, value, c.expected))
        << c.value << " is drawn as " << shown->toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), value);
  }
}

TEST_F(NumberInkTest, ANumberTypedPastTheRangeShowsWholeInItsSpinField) {
  Open();
  const struct {
    QtSpinEdit* field;
    const char* value;
    Expected expected;
  } cases[] = {
      {&form().SpinEdit2, "31", kWhole},    {&form().SpinEdit2, "150", kWhole},
      {&form().SpinEdit2, "-99", kWhole},   {&form().SpinEdit1, "-150", kWhole},
      {&form().SpinEdit1, "1000", kWhole},  {&form().SpinEdit1, "-1240", kWhole},
      {&form().SpinEdit2, "-12345", kSign}, {&form().SpinEdit1, "1234567890", kSign},
  };
  form().Button3.setFocus();  // no cursor in either field
  for (const auto& c : cases) {
    QtSpinEdit& field = *c.field;
    field.setText(c.value);
    const QImage shot = field.grab().toImage();
    const QColor base = field.palette().base().color();
    // Inside the frame, left of the up/down buttons.
    const QRect text_area =
        Device(QRect(3, 3, field.width() - 6 - QtSpinEdit::kButtonWidth, field.height() - 6));
    const Ink ink = InkOf(shot.copy(text_area), base.rgb());
    const std::optional<QString> shown =
        Shown(ink, c.value, Scale(), field.palette().text().color(), base);
    ASSERT_TRUE(shown) << c.value << " is drawn cut, or below " << kSmallestTextPixels << " px";
    EXPECT_TRUE(AsExpected(*shown, c.value, c.expected))
        << c.value << " is drawn as " << shown->toStdString();
    EXPECT_EQ(field.text(), c.value);  // what OK saves and a screen reader reads
    if (c.expected == kSign) {
      EXPECT_EQ(field.toolTip(), c.value);
    }
  }
}

}  // namespace
}  // namespace zelvo::ui
