// What the window tells a screen reader, as Qt's accessibility events carry it: the
// figures' announcements after each action of the user's, and no text change for a key
// the entry filter refuses. Qt's accessibility is on only where a reader is, so the test
// says on the session bus that one runs, as Orca does, and catches the events before
// they reach the accessibility bus. What Orca makes of them: orca_test.py.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/window_fixture.h"

namespace zelvo::ui {
namespace {

std::vector<QAccessible::Event> g_events;
std::vector<std::string> g_announced;

void Record(QAccessibleEvent* event) {
  g_events.push_back(event->type());
  QAccessibleInterface* source = event->accessibleInterface();
  if (event->type() == QAccessible::ObjectShow && source != nullptr &&
      source->role() == QAccessible::Notification) {
    g_announced.push_back(source->text(QAccessible::Name).toStdString());
  }
}

class SpeechTest : public WindowFixture {
 protected:
  static void SetUpTestSuite() {
    QDBusMessage set = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                      "org.freedesktop.DBus.Properties", "Set");
    set << "org.a11y.Status"
        << "ScreenReaderEnabled" << QVariant::fromValue(QDBusVariant(true));
    QDBusConnection::sessionBus().call(set, QDBus::Block, kEventWaitMs);
  }
  void SetUp() override {
    // Event: Qt has joined the accessibility bus.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, kEventWaitMs));
    QAccessible::installUpdateHandler(Record);
  }
  void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

  static std::vector<std::string> Said() { return std::exchange(g_announced, {}); }

  // An action of the user's, and the announcements that follow it.
  struct Step {
    const char* what;
    std::function<void(TForm1&)> act;
    std::vector<std::string> said;
  };
  template <size_t N>
  void Play(const Step (&steps)[N]) {
    for (const Step& step : steps) {
      step.act(form());
      EXPECT_EQ(Said(), step.said) << step.what;
    }
  }
  static bool TextChanged() {
    bool changed = false;
    for (const QAccessible::Event type : std::exchange(g_events, {})) {
      changed |= type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
                 type == QAccessible::TextUpdated;
    }
    return changed;
  }
};

TEST_F(SpeechTest, EachChangeTheUserMakesSpeaksTheNewFiguresCaptionedTheFirstTime) {
  Open();  // 21 in the range: today's 20 and the 1st's 1
  EXPECT_EQ(Said(), std::vector<std::string>{}) << "start-up speaks no figure";
  const std::string total = "選択範囲内での総合時間（分） ";
  const std::string days = "日後の予想総合時間（分） ";
  const Step steps[] = {
      {"5 over the selected 0",
       [](TForm1& f) { QTest::keyClicks(&f.SpinEdit1, "5"); },
       {total + "26、" + days + "26"}},
      {"Up", [](TForm1& f) { QTest::keyClick(&f.SpinEdit1, Qt::Key_Up); }, {"27、27"}},
      {"Down", [](TForm1& f) { QTest::keyClick(&f.SpinEdit1, Qt::Key_Down); }, {"26、26"}},
      {"Home, which changes nothing",
       [](TForm1& f) { QTest::keyClick(&f.SpinEdit1, Qt::Key_Home); },
       {}},
      {"30 days", [](TForm1& f) { QTest::keyClick(&f.SpinEdit2, Qt::Key_Down); }, {"25"}},
      {"the 1st in the 選択 row",
       [](TForm1& f) {
         QTest::mouseClick(&f.gd1, Qt::LeftButton, {}, f.gd1.CellRect(1, 2).center());
       },
       {"43"}},  // the same 26 over 18 days
      {"ｾﾞﾛｸﾘｱ", [](TForm1& f) { f.Button3.click(); }, {"今回の追加時間（分） 0、21、35"}},
      {"ｾﾞﾛｸﾘｱ again", [](TForm1& f) { f.Button3.click(); }, {"今回の追加時間（分） 0"}},
      // The grids by keyboard: F6 from the entry fields puts the marker on the range's end.
      // A key's move says the cell it reached, then the figures it changed.
      {"F6 into gd1",
       [](TForm1& f) {
         f.SpinEdit1.setFocus();
         QTest::keyClick(&f.SpinEdit1, Qt::Key_F6);
       },
       {"12月18日 時間 20"}},
      {"Left",
       [](TForm1& f) { QTest::keyClick(&f.gd1, Qt::Key_Left); },
       {"12月17日 時間 0、1、0"}},  // Nov 17 to Dec 17: the 1st's 1
      {"Down", [](TForm1& f) { QTest::keyClick(&f.gd1, Qt::Key_Down); }, {"12月17日 選択 1、0"}},
      {"Right, past the range's end",
       [](TForm1& f) { QTest::keyClick(&f.gd1, Qt::Key_Right); },
       {"12月18日 選択 範囲外"}},
      {"Right past today, which goes nowhere",
       [](TForm1& f) { QTest::keyClick(&f.gd1, Qt::Key_Right); },
       {}},
      {"Up", [](TForm1& f) { QTest::keyClick(&f.gd1, Qt::Key_Up); }, {"12月18日 時間 20、21、20"}},
      {"F6 into gd2, on its last day",
       [](TForm1& f) { QTest::keyClick(&f.gd1, Qt::Key_F6); },
       {"11月30日 時間 0"}},
      {"Left, onto a day without minutes",
       [](TForm1& f) { QTest::keyClick(&f.gd2, Qt::Key_Left); },
       {"11月29日 時間 0、0、0"}},
      {"a click, which says the figures only",
       [](TForm1& f) {
         QTest::mouseClick(&f.gd1, Qt::LeftButton, {}, f.gd1.CellRect(18, 1).center());
       },
       {"21、20"}},
      {"F6 through gd2 and gd3 back to the entry fields, which says no cell",
       [](TForm1&) {
         for (int pane = 0; pane < 3; ++pane) {
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
         }
       },
       {"11月30日 時間 0", "10月31日 時間 0"}},
  };
  Play(steps);
}

// With a plan, the cycle's minutes left go with the figures they changed with; without
// one (the test above), nothing of a cycle is said.
TEST_F(SpeechTest, WithAPlanEachChangeOfTheMinutesLeftIsSpokenWithTheFigures) {
  Open(std::string(kDiary) + "[Zelvo plan]\r\nallowance=300\r\ncycle-start=1\r\n");
  const std::string left = "、今のサイクルの残り時間（分） ";
  const Step steps[] = {
      {"5",
       [](TForm1& f) { QTest::keyClicks(&f.SpinEdit1, "5"); },
       {"選択範囲内での総合時間（分） 26、日後の予想総合時間（分） 26" + left + "274"}},
      {"Up",
       [](TForm1& f) { QTest::keyClick(&f.SpinEdit1, Qt::Key_Up); },
       {"27、27" + left + "273"}},
      {"30 days, which leaves the cycle as it was",
       [](TForm1& f) { QTest::keyClick(&f.SpinEdit2, Qt::Key_Down); },
       {"26"}},
      {"ｾﾞﾛｸﾘｱ",
       [](TForm1& f) { f.Button3.click(); },
       {"今回の追加時間（分） 0、21、20" + left + "279"}},
  };
  Play(steps);
}

TEST_F(SpeechTest, ARefusedKeyBeepsAndChangesNoTextForAReaderToHear) {
  Open();
  int beeps = 0;
  form().SpinEdit1.Beep = [&] { ++beeps; };
  for (const char* key : {"a", " ", "x", "*", "="}) {
    TextChanged();
    QTest::keyClicks(&form().SpinEdit1, key);
    EXPECT_FALSE(TextChanged()) << key;
    EXPECT_EQ(form().SpinEdit1.text(), "0") << key;
  }
  EXPECT_EQ(beeps, 5);
  QTest::keyClicks(&form().SpinEdit1, "7");
  EXPECT_TRUE(TextChanged()) << "a key taken is heard";
  EXPECT_EQ(form().SpinEdit1.text(), "7");
}

}  // namespace
}  // namespace zelvo::ui
