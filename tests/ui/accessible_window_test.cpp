// The window as a screen reader reads it: spin buttons with their range and a text of one
// attribute run, a frame without its banner, and no announcement while no reader
// listens. What a reader then speaks is tested with Orca itself (desktop/orca_test.py).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

#include "ui/window_fixture.h"

namespace zelvo::ui {
namespace {

class SpeechTest : public WindowFixture {};

TEST_F(SpeechTest, SpinFieldsReadAsSpinButtonsWithTheirRangeAndOneAttributeRun) {
  Open();
  form().SpinEdit1.SetValue(-12);
  const struct {
    QtSpinEdit& field;
    int min, max, value;
  } fields[] = {{form().SpinEdit1, -99, 99, -12}, {form().SpinEdit2, 1, 99, 31}};
  for (const auto& f : fields) {
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(&f.field);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = spin->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), f.min);
    EXPECT_EQ(value->maximumValue().toInt(), f.max);
    EXPECT_EQ(value->currentValue().toInt(), f.value);
    QAccessibleTextInterface* text = spin->textInterface();
    ASSERT_NE(text, nullptr);
    const int length = static_cast<int>(f.field.text().size());
    for (int offset = 0; offset < length; ++offset) {
      int start = -1, end = -1;
      EXPECT_FALSE(text->attributes(offset, &start, &end).isEmpty());
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, length) << offset;
    }
  }
}

TEST_F(SpeechTest, TheWindowIsAFrameNamedByItsTitleWithoutItsBanner) {
  Open();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8("ゼルヴィのお電話時間ダイアリー"));
  for (int i = 0; i < window->childCount(); ++i) {
    EXPECT_NE(window->child(i)->object(), &form().Image1);
  }
  EXPECT_EQ(window->indexOfChild(QAccessible::queryAccessibleInterface(&form().Image1)), -1);
}

// Start-up pays nothing for speech while no reader listens.
class SpeechWithoutReaderTest : public WindowFixture {};

TEST_F(SpeechWithoutReaderTest, MakesNoAnnouncementWhileNoReaderListens) {
  ASSERT_FALSE(QAccessible::isActive());
  Open();
  QTest::keyClicks(&form().SpinEdit1, "5");
  form().Button3.click();
  EXPECT_EQ(form().findChild<QWidget*>("zelvo-announcement"), nullptr);
}

}  // namespace
}  // namespace zelvo::ui
