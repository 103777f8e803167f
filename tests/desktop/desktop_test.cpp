// The window on a real X display with a window manager, driven by real key events:
// what the offscreen platform cannot show.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "support/temp_dir.h"
#include "ui/window_fixture.h"
#include "x11.h"

namespace zelvo::ui {
namespace {

using testing::ReadBytes;

constexpr int kWaitMs = 10000;

// The text of the first press of each key a widget gets, as the platform delivers it.
class KeyTexts final : public QObject {
 public:
  explicit KeyTexts(QWidget& widget) { widget.installEventFilter(this); }
  QString Of(int key) const { return texts_.value(key); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* press = static_cast<QKeyEvent*>(event);
      if (!texts_.contains(press->key())) texts_.insert(press->key(), press->text());
    }
    return false;
  }

 private:
  QHash<int, QString> texts_;
};

class DesktopTest : public WindowFixture {};

TEST_F(DesktopTest, RealKeysEditTheSpinFieldAsALineEditDoes) {
  Open();
  QtSpinEdit& field = form().SpinEdit1;
  ASSERT_EQ(Focused(), &field);
  const KeyTexts texts(field);
  int beeps = 0;
  field.Beep = [&] { ++beeps; };
  const struct {
    const char* keys;
    const char* after;
  } steps[] = {
      {"ctrl+a 1 2 3 4", "1234"},
      {"Home Delete", "234"},
      {"End BackSpace", "23"},
      {"Left KP_Delete", "2"},
      {"shift+Home ctrl+x", ""},
      {"ctrl+v ctrl+v", "22"},
      {"ctrl+a ctrl+c End ctrl+v", "2222"},
  };
  for (const auto& step : steps) {
    XKeys(step.keys);
    EXPECT_TRUE(QTest::qWaitFor([&] { return field.text() == step.after; }, kWaitMs))
        << step.keys << ": " << field.text().toStdString();
  }
  EXPECT_EQ(texts.Of(Qt::Key_Delete), "\x7f");  // as X11 sends Delete
  XKeys("a space");
  EXPECT_TRUE(QTest::qWaitFor([&] { return beeps == 2; }, kWaitMs)) << beeps;
  EXPECT_EQ(field.text(), "2222");
  EXPECT_EQ(beeps, 2);
}

TEST_F(DesktopTest, LeavingTheWindowAndClosingItKeepTheNumberAsTyped) {
  Open();
  XKeys("1 5 0");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form().SpinEdit1.text() == "150"; }, kWaitMs));
  QWidget other;
  other.setWindowTitle("other");
  other.resize(200, 100);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  Xdo({"windowactivate", "--sync", QString::number(other.winId())});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form().isActiveWindow(); }, kWaitMs));
  EXPECT_EQ(form().SpinEdit1.text(), "150");

  Xdo({"windowactivate", "--sync", QString::number(form().winId())});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  EXPECT_EQ(Focused(), &form().SpinEdit1);
  EXPECT_EQ(form().gd1.Cell(18, 1), "170");
  XKeys("KP_Enter");  // saves as Return does
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form().isVisible(); }, kWaitMs));
  form().Finish();
  EXPECT_EQ(ReadBytes(path_), SavedDiary("170"));
}

}  // namespace
}  // namespace zelvo::ui
