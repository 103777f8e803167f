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
    // Event: the field's text after the keys, as the X server delivers them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return field.text() == step.after; }, kEventWaitMs))
        << step.keys << ": " << field.text().toStdString();
  }
  EXPECT_EQ(texts.Of(Qt::Key_Delete), "\x7f");  // as X11 sends Delete
  XKeys("a space");
  // Event: the two refused keys have arrived, each with its beep.
  EXPECT_TRUE(QTest::qWaitFor([&] { return beeps == 2; }, kEventWaitMs)) << beeps;
  EXPECT_EQ(field.text(), "2222");
  EXPECT_EQ(beeps, 2);
}

TEST_F(DesktopTest, LeavingTheWindowAndClosingItKeepTheNumberAsTyped) {
  Open();
  XKeys("1 5 0");
  // Event: the keys have arrived.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form().SpinEdit1.text() == "150"; }, kEventWaitMs));
  QWidget other;
  other.setWindowTitle("other");
  other.resize(200, 100);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, kEventWaitMs));
  // Event: the window manager has moved the focus to the other window. xdotool's own
  // --sync gives up unseen after a fixed time, so the test waits on Qt's side instead.
  Xdo({"windowactivate", QString::number(other.winId())});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, kEventWaitMs));
  ASSERT_FALSE(form().isActiveWindow());
  EXPECT_EQ(form().SpinEdit1.text(), "150");

  // Event: and back to the form.
  Xdo({"windowactivate", QString::number(form().winId())});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form(), kEventWaitMs));
  EXPECT_EQ(Focused(), &form().SpinEdit1);
  EXPECT_EQ(form().gd1.Cell(18, 1), "170");
  XKeys("KP_Enter");  // saves as Return does
  // Event: the key has closed the window.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form().isVisible(); }, kEventWaitMs));
  form().Finish();
  EXPECT_EQ(ReadBytes(path_), SavedDiary("170"));
}

// A real click, through the X server and the window manager: the press on OK or Cansel
// moves no focus, so the number typed is what OK saves, as Enter does.
TEST_F(DesktopTest, AClickOnOkSavesTheNumberAsTypedAndCanselSavesNothing) {
  const struct {
    QPushButton TForm1::*button;
    const char* saved;  // today's total, or nullptr for a diary left as it was
  } cases[] = {{&TForm1::Button1, "170"}, {&TForm1::Button2, nullptr}};
  for (const auto& c : cases) {
    Open();
    XKeys("1 5 0");
    // Event: the keys have arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().SpinEdit1.text() == "150"; }, kEventWaitMs));
    QPushButton& button = form().*c.button;
    // Within the window, as the X server places it now, wherever the window manager put it.
    const QPointF centre = QPointF(button.geometry().center()) * form().devicePixelRatio();
    Xdo({"mousemove", "--window", QString::number(form().winId()),
         QString::number(qRound(centre.x())), QString::number(qRound(centre.y())), "click", "1"});
    // Event: the click has closed the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form().isVisible(); }, kEventWaitMs))
        << button.text().toStdString();
    EXPECT_EQ(form().SpinEdit1.text(), "150") << button.text().toStdString();
    form().Finish();
    EXPECT_EQ(ReadBytes(path_), c.saved ? SavedDiary(c.saved) : std::string(kDiary))
        << button.text().toStdString();
  }
}

}  // namespace
}  // namespace zelvo::ui
