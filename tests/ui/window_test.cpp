/*
 * Drives the main window with Qt's simulated keys, clicks and events, and checks what a user, a
 * screen reader and the diary file get. Each test first calls Open, which puts a diary in place
 * unless given an empty one and waits for the window to become active. Results are read from the
 * controls, the grid cells, grabbed images or the accessibility interfaces. Tests about saving
 * call Finish and then compare the file byte for byte with SavedDiary or the untouched kDiary. The
 * expected numbers follow from kDiary: 20 today, 1 on 1 December and 100 on 10 October.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "ui/window_fixture.h"
#include "ui/window_font.h"

namespace zelvo::ui {
namespace {

using testing::ReadBytes;

// Press goes to whichever widget has the focus, so a test must put the focus where it wants the
// key. Click aims at the middle of a cell, so the cell must be in view: CellRect is empty for one
// that is not.
class WindowTest : public WindowFixture {
 protected:
  void Press(int key) { QTest::keyClick(Focused(), static_cast<Qt::Key>(key)); }
  void Click(QtStringGrid& grid, int col, int row) {
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(col, row).center());
  }
  std::string Caption(const QLabel& label) { return label.text().toStdString(); }
};

TEST_F(WindowTest, TypicalUseSavesTodayAndErasesTheMonthThreeBack) {
  // Enter on the keypad saves as Return does; closing never clamps what was typed.
  const struct {
    const char* typed;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Today's total after the save, the diary's 20 plus the entry: 15 gives 35, and 150, past the
    // field's limit of 99, still gives 170.
    const char* saved;
  } cases[] = {{"15", Qt::Key_Return, Qt::NoModifier, "35"},
               {"15", Qt::Key_Enter, Qt::KeypadModifier, "35"},
               {"150", Qt::Key_Return, Qt::NoModifier, "170"}};
  for (const auto& c : cases) {
    // Opening again for each case rewrites kDiary, so the total starts from 20 and not from the
    // previous case's result.
    Open();
    EXPECT_EQ(Focused(), &form().SpinEdit1);
    EXPECT_EQ(form().SpinEdit1.text(), "0");
    EXPECT_EQ(form().SpinEdit2.text(), "31");
    QTest::keyClicks(Focused(), c.typed);
    QTest::keyClick(Focused(), c.key, c.modifiers);
    EXPECT_FALSE(form().isVisible());
    form().Finish();
    EXPECT_EQ(ReadBytes(path_), SavedDiary(c.saved)) << c.typed;
  }
}

TEST_F(WindowTest, EveryOtherWayOutLeavesTheDiaryByteForByte) {
  const std::function<void()> ways[] = {
      [this] { Press(Qt::Key_Escape); },
      [this] { form().close(); },  // the close box
      [this] {
        form().Button2.setFocus();
        Press(Qt::Key_Return);  // Enter on the focused Cansel cancels
      },
      [this] {
        form().gd2.setFocus();
        Press(Qt::Key_Escape);
      },
      [this] {
        form().Button1.setFocus();
        Press(Qt::Key_Escape);  // Esc is Cansel even on OK
      },
  };
  for (const auto& leave : ways) {
    Open();
    // An entry is pending before each way out, so a save made by mistake would show in the file as
    // 35.
    QTest::keyClicks(Focused(), "15");
    leave();
    EXPECT_FALSE(form().isVisible());
    form().Finish();
    EXPECT_EQ(ReadBytes(path_), kDiary);
  }
}

// With the focus on Button3, Return must press that button and not act as OK. The entry of 7 goes
// back to 0, today's cell returns to the diary's 20, and the window stays open.
TEST_F(WindowTest, EnterOnZeroClearClicksIt) {
  Open();
  QTest::keyClicks(Focused(), "7");
  form().Button3.setFocus();
  Press(Qt::Key_Return);
  EXPECT_TRUE(form().isVisible());
  EXPECT_EQ(form().SpinEdit1.text(), "0");
  EXPECT_EQ(form().gd1.Cell(18, 1), "20");
}

// Focus starts in SpinEdit1, so five presses go once round and come back to it. The grids are
// passed over because they take the focus by click only.
TEST_F(WindowTest, TabCyclesThroughFieldsAndButtonsOnly) {
  Open();
  const QWidget* expected[] = {&form().SpinEdit2, &form().Button1, &form().Button2, &form().Button3,
                               &form().SpinEdit1};
  for (const QWidget* next : expected) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), next) << Focused()->objectName().toStdString();
  }
}

TEST_F(WindowTest, TabFromAClickedGridGoesOnFromItsPlaceInTheTabOrder) {
  Open();
  const struct {
    QtStringGrid* grid;
    const QWidget* tab;
    const QWidget* back_tab;
  } cases[] = {{&form().gd1, &form().Button1, &form().SpinEdit2},
               {&form().gd2, &form().SpinEdit1, &form().Button3},
               {&form().gd3, &form().SpinEdit1, &form().Button3}};
  for (const auto& c : cases) {
    for (const bool back : {false, true}) {
      // In gd1 day 20 is after today. A click there must still give the grid the focus, as the
      // next check requires.
      Click(*c.grid, 20, 2);
      ASSERT_EQ(Focused(), c.grid);
      QTest::keyClick(Focused(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                      back ? Qt::ShiftModifier : Qt::NoModifier);
      EXPECT_EQ(Name(Focused()), Name(back ? c.back_tab : c.tab))
          << Name(c.grid) << (back ? " Shift+Tab" : " Tab");
    }
  }
}

TEST_F(WindowTest, GridClicksMoveTheRangeAndTheLabels) {
  Open();
  EXPECT_EQ(Caption(form().Label2), "21");  // Nov 18 .. Dec 18
  Click(form().gd2, 10, 1);                 // range ends on 10 November: 11 Oct .. 10 Nov
  // The 31-day range stops one day short of the 100 on 10 October, so the sum is 0.
  EXPECT_EQ(Caption(form().Label2), "0");
  Click(form().gd3, 10, 1);
  EXPECT_EQ(Caption(form().Label2), "100");  // 1 .. 10 October
  // The forecast scales the sum from the days in the range to the days in SpinEdit2: 100 * 31 / 10
  // = 310.
  EXPECT_EQ(Caption(form().Label3), "310");
  EXPECT_EQ(form().gd3.Col(), 10);
  // Row 2 numbers the days of the range from its start, so the cell of the last day holds the
  // length of the range.
  EXPECT_EQ(form().gd3.Cell(10, 2), "10");
  EXPECT_EQ(Focused(), &form().gd3);
  for (QtStringGrid* other : {&form().gd1, &form().gd2}) {
    // Column 32 is the parking column, out of view, so only the grid clicked last shows a current
    // cell. LeftCol must stay 1, as parking may not scroll the days sideways.
    EXPECT_EQ(other->Col(), 32);
    EXPECT_EQ(other->LeftCol(), 1);
  }
  Click(form().gd3, 5, 2);  // row 2: the range now starts on the 5th
  EXPECT_EQ(Caption(form().Label2), "100");
  // From the 5th to the 10th, both included, is 6 days.
  EXPECT_EQ(form().gd3.Cell(10, 2), "6");
  Click(form().gd1, 19, 1);  // after today: nothing
  EXPECT_EQ(form().gd3.Cell(10, 2), "6");
  form().gd3.setFocus();
  Press(Qt::Key_Right);  // the arrow keys select too
  // The arrow moved the start from the 5th to the 6th, so the 5th loses its number and the 6th
  // becomes day 1.
  EXPECT_EQ(form().gd3.Cell(5, 2), "");
  EXPECT_EQ(form().gd3.Cell(6, 2), "1");
}

TEST_F(WindowTest, SpinFieldFiltersKeysStepsAndClampsOnLeaving) {
  Open();
  QtSpinEdit& entry = form().SpinEdit1;
  QTest::keyClicks(&entry, "1a2 x");
  // The letter and the space are dropped one by one as they are typed, and the digits around them
  // stay.
  EXPECT_EQ(entry.text(), "12");
  entry.selectAll();
  QTest::keyClicks(&entry, "-98");
  Press(Qt::Key_Down);
  // The first press reaches the lower limit of -99; the second must not go past it.
  Press(Qt::Key_Down);
  EXPECT_EQ(entry.text(), "-99");
  QTest::mouseClick(entry.Buttons(), Qt::LeftButton, {}, QPoint(7, 3));  // the upper half
  EXPECT_EQ(entry.text(), "-98");
  QTest::mousePress(entry.Buttons(), Qt::LeftButton, {}, QPoint(7, 14));  // held down
  QTest::qWait(1000);
  QTest::mouseRelease(entry.Buttons(), Qt::LeftButton, {}, QPoint(7, 14));
  EXPECT_EQ(entry.text(), "-99");  // repeated, and clamped
  QTest::mousePress(entry.Buttons(), Qt::LeftButton, {}, QPoint(7, 3));
  QTest::qWait(1000);
  QTest::mouseRelease(entry.Buttons(), Qt::LeftButton, {}, QPoint(7, 3));
  // Holding the button starts from -99: one step gives -98 and two repeats give -96. Only a lower
  // bound is checked, since the number of repeats in a second depends on the machine.
  EXPECT_GE(entry.Value(), -96);  // one step, then at least two repeats
  // The forecasts below need a known entry, and the number of repeats above is not fixed.
  entry.selectAll();
  QTest::keyClicks(&entry, "-98");

  QtSpinEdit& days = form().SpinEdit2;
  days.setFocus();
  days.selectAll();
  QTest::keyClicks(&days, "150");
  EXPECT_EQ(days.Value(), 150);               // as typed while it has the focus
  EXPECT_EQ(Caption(form().Label3), "-372");  // (1 + 20 - 98) * 150 / 31, toward zero
  EXPECT_EQ(Caption(form().Label2), "-77");
  Press(Qt::Key_Tab);
  EXPECT_EQ(days.text(), "99");
  // Leaving the field clamps 150 to 99, and the forecast is worked out again from the clamped
  // number: -77 * 99 / 31 = -245.9, cut to -245.
  EXPECT_EQ(Caption(form().Label3), "-245");
}

// One entry into a spin field as the platform delivers it: a key with the text X11 gives
// it, an input method's commit, or a paste with Ctrl+V.
struct Entry {
  enum Kind { kKey, kCommit, kPaste } kind;
  const char* text;  // UTF-8
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Each kind takes its own route into the field, so that a filter placed on only one of them would
// be caught. The field should have the focus already, as nothing here sets it.
void Enter(QtSpinEdit& field, const Entry& entry) {
  const QString text = QString::fromUtf8(entry.text);
  switch (entry.kind) {
    case Entry::kKey:
      // The text is passed beside the key code, so a case can pair Delete with the character 0x7f,
      // or send a full-width digit that has no key code of its own.
      QTest::sendKeyEvent(QTest::Press, &field, entry.key, text, entry.modifiers);
      QTest::sendKeyEvent(QTest::Release, &field, entry.key, text, entry.modifiers);
      return;
    case Entry::kCommit: {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(&field, &commit);
      return;
    }
    case Entry::kPaste:
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
      return;
  }
}

TEST_F(WindowTest, SpinFieldTakesKeysCommitsAndPastesThroughOneFilter) {
  Open();
  QtSpinEdit& field = form().SpinEdit1;
  int beeps = 0;
  // Counting calls in place of the sound shows whether an entry was refused: one beep for a
  // refused entry, however many characters it has, and none for an accepted one.
  field.Beep = [&] { ++beeps; };
  // Full-width digits and signs turn into ASCII ones. An entry is taken whole or not at all:
  // "１５ab" leaves the 7 as it was. Blanks at the ends of an entry are dropped but one in the
  // middle refuses it, so " 3 " at cursor 1 in "15" gives "135" while "1 2" changes nothing. A
  // final line feed is dropped too, but a carriage return before it refuses the paste.
  const struct {
    const char* text;  // before, with the cursor at `cursor`
    int cursor;
    Entry entry;
    const char* after;
    int beeps;
  } cases[] = {
      {"15", 0, {Entry::kKey, "\x7f", Qt::Key_Delete}, "5", 0},
      {"15", 0, {Entry::kKey, "\x7f", Qt::Key_Delete, Qt::KeypadModifier}, "5", 0},
      {"15", 2, {Entry::kKey, "\b", Qt::Key_Backspace}, "1", 0},
      {"15", 2, {Entry::kKey, "\x01", Qt::Key_A, Qt::ControlModifier}, "15", 0},
      {"1", 1, {Entry::kKey, "a", Qt::Key_A}, "1", 1},
      {"1", 1, {Entry::kKey, " ", Qt::Key_Space}, "1", 1},
      {"1", 1, {Entry::kKey, "５", Qt::Key_unknown}, "15", 0},
      {"", 0, {Entry::kKey, "ー", Qt::Key_unknown}, "-", 0},
      {"", 0, {Entry::kCommit, "１５"}, "15", 0},
      {"", 0, {Entry::kCommit, "ー１２"}, "-12", 0},
      {"", 0, {Entry::kCommit, "＋３"}, "+3", 0},
      {"7", 1, {Entry::kCommit, "１５ab"}, "7", 1},
      {"7", 1, {Entry::kCommit, "１５。"}, "7", 1},
      {"7", 0, {Entry::kPaste, "−1２"}, "-127", 0},
      {"", 0, {Entry::kPaste, "42\n"}, "42", 0},
      {"7", 1, {Entry::kPaste, "1 2"}, "7", 1},
      {"", 0, {Entry::kPaste, " 12 "}, "12", 0},
      {"7", 1, {Entry::kPaste, "\t12\t"}, "712", 0},
      {"15", 1, {Entry::kPaste, " 3 "}, "135", 0},
      {"15", 1, {Entry::kPaste, "3 "}, "135", 0},
      {"7", 1, {Entry::kPaste, " 1 2 "}, "7", 1},
      {"7", 1, {Entry::kPaste, " "}, "7", 1},
      {"7", 1, {Entry::kPaste, " 1a "}, "7", 1},
      {"", 0, {Entry::kCommit, "１２　"}, "12", 0},
      {"7", 1, {Entry::kPaste, "12\r\n"}, "7", 1},
  };
  for (const auto& c : cases) {
    field.setText(QString::fromUtf8(c.text));
    // The position counts within the new text, so the text has to be set first.
    field.setCursorPosition(c.cursor);
    beeps = 0;
    Enter(field, c.entry);
    EXPECT_EQ(field.text().toStdString(), c.after) << c.entry.text << " into " << c.text;
    EXPECT_EQ(beeps, c.beeps) << c.entry.text << " into " << c.text;
  }
}

// Both limits are tried: 0 days becomes 1, and an entry of -150 becomes -99.
TEST_F(WindowTest, MovingTheFocusClampsAtBothEnds) {
  Open();
  form().SpinEdit2.setFocus();
  form().SpinEdit2.selectAll();
  QTest::keyClicks(Focused(), "0");
  Press(Qt::Key_Tab);
  EXPECT_EQ(form().SpinEdit2.text(), "1");

  form().SpinEdit1.setFocus();
  form().SpinEdit1.selectAll();
  QTest::keyClicks(Focused(), "-150");
  EXPECT_EQ(form().gd1.Cell(18, 1), "-130");  // as typed while it has the focus
  // Moving the focus to the other field clamps the entry before OK is clicked. The save then holds
  // 20 - 99 = -79, and not the -130 shown while typing.
  QTest::mouseClick(&form().SpinEdit2, Qt::LeftButton);
  EXPECT_EQ(form().SpinEdit1.text(), "-99");
  QTest::mouseClick(&form().Button1, Qt::LeftButton);
  form().Finish();
  EXPECT_EQ(ReadBytes(path_), SavedDiary("-79"));
}

// OK saves what the window shows, by key or mouse: a click on OK or Cansel moves no
// focus, so it clamps nothing; any other control the focus moves to clamps.
TEST_F(WindowTest, AClickOnOkOrCanselKeepsTheNumberAsTypedOtherControlsClampIt) {
  const struct {
    const char* what;
    std::function<void(TForm1&)> act;
    const char* entry_after;
    bool closes;
    const char* saved;  // today's total in the diary, or nullptr when it is untouched
  } cases[] = {
      {"OK", [](TForm1& f) { QTest::mouseClick(&f.Button1, Qt::LeftButton); }, "150", true, "170"},
      {"Cansel", [](TForm1& f) { QTest::mouseClick(&f.Button2, Qt::LeftButton); }, "150", true,
       nullptr},
      {"SpinEdit2", [](TForm1& f) { QTest::mouseClick(&f.SpinEdit2, Qt::LeftButton); }, "99", false,
       nullptr},
      {"gd1",
       [](TForm1& f) {
         QTest::mouseClick(&f.gd1, Qt::LeftButton, {}, f.gd1.CellRect(10, 1).center());
       },
       "99", false, nullptr},
      {"ｾﾞﾛｸﾘｱ by Shift+Tab",
       [](TForm1&) { QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier); }, "99", false,
       nullptr},
  };
  for (const auto& c : cases) {
    Open();
    QTest::keyClicks(Focused(), "150");
    c.act(form());
    EXPECT_EQ(form().SpinEdit1.text().toStdString(), c.entry_after) << c.what;
    EXPECT_EQ(form().isVisible(), !c.closes) << c.what;
    // The cases that leave the window open are closed here without OK, so their clamped 99 must
    // not reach the diary.
    form().close();
    form().Finish();
    EXPECT_EQ(ReadBytes(path_), c.saved ? SavedDiary(c.saved) : std::string(kDiary)) << c.what;
  }
}

// OK saves before the window goes: after the error box the window is as it was, the
// minutes still entered, so that OK can try again.
TEST_F(WindowTest, AFailedSaveShowsTheErrorBoxAndLeavesTheWindowForOkToTryAgain) {
  Open();
  QTest::keyClicks(Focused(), "15");
  // The checks made without write access come back as one number: 0 when all is right, 1 when the
  // error box is wrong, 2 when the box is right but the window was not kept as it was.
  const int result = testing::RunWithoutWriteAccess(dir_.path(), [&] {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool merges_fonts = false;  // the path may hold characters the window's font lacks
    // Set before the key is pressed, because the box holds up the code below until it is answered.
    // The timer fires while the box is open, reads it and accepts it. If no box is there, the
    // title stays empty and the result is 1.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      merges_fonts = !(box->font().styleStrategy() & QFont::NoFontMerging);
      box->accept();
    });
    Press(Qt::Key_Return);
    const QString expected = QString::fromStdString(path_) + " に書き込めません.";
    const bool box_right = title == "Zelvanor Call" && text == expected &&
                           icon == QMessageBox::Critical && merges_fonts;
    // Today's cell must still include the entry, 20 + 15 = 35, since the same entry is saved by
    // the second try.
    const bool window_kept =
        form().isVisible() && form().SpinEdit1.text() == "15" && form().gd1.Cell(18, 1) == "35";
    return box_right ? (window_kept ? 0 : 2) : 1;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(path_), kDiary);
  Press(Qt::Key_Return);  // the folder is writable again
  EXPECT_FALSE(form().isVisible());
  form().Finish();
  EXPECT_EQ(ReadBytes(path_), SavedDiary("35"));
}

TEST_F(WindowTest, ADiaryThatCannotBeReadHasItsOwnBoxAndTheWindowStillOpens) {
  // A directory with the diary's name makes reading fail even for a user whom file permissions
  // would not stop.
  std::filesystem::create_directory(path_);  // there, but no file to read
  QString title, text;
  // The timer has to be waiting before Open, as the box comes up during it and would otherwise
  // never be answered.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    title = box->windowTitle();
    text = box->text();
    box->accept();
  });
  // The empty argument keeps Open from writing a diary over the directory.
  Open("");
  EXPECT_EQ(title, "Zelvanor Call");
  EXPECT_EQ(text, QString::fromStdString(path_) + " を読み込めません.");
  EXPECT_TRUE(form().isVisible());
  EXPECT_EQ(form().gd1.Cell(18, 1), "0");
  EXPECT_EQ(Caption(form().Label3), "0");
}

TEST_F(WindowTest, ControlsSitWhereTheLayoutPutsThem) {
  Open();
  EXPECT_EQ(form().size(), QSize(581, 320));
  // Equal smallest and largest sizes keep the user from resizing the window, so the fixed
  // positions below hold.
  EXPECT_EQ(form().minimumSize(), form().maximumSize());
  EXPECT_FALSE(form().windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form().windowTitle(), "ゼルヴィのお電話時間ダイアリー");
  const struct {
    const QWidget* control;
    QRect geometry;
  } table[] = {
      {&form().Image1, {16, 8, 320, 108}},    {&form().Button3, {344, 13, 62, 19}},
      {&form().Label4, {384, 14, 134, 17}},   {&form().SpinEdit1, {520, 12, 49, 21}},
      {&form().Label5, {360, 38, 158, 17}},   {&form().Label2, {520, 38, 49, 17}},
      {&form().SpinEdit2, {344, 60, 41, 21}}, {&form().Label6, {384, 62, 134, 17}},
      {&form().Label3, {520, 62, 49, 17}},    {&form().Button2, {344, 86, 226, 17}},
      {&form().Button1, {344, 104, 227, 17}}, {&form().gd1, {7, 125, 565, 56}},
      {&form().gd2, {9, 189, 565, 56}},       {&form().gd3, {9, 253, 565, 56}},
  };
  for (const auto& row : table) {
    EXPECT_EQ(row.control->geometry(), row.geometry) << row.control->objectName().toStdString();
  }
  EXPECT_EQ(form().Image1.pixmap().size(), QSize(320, 108));
  // Relative to the field, which is 49 by 21: the buttons end at 47 and 19, leaving a 2-pixel
  // border on the right, top and bottom.
  EXPECT_EQ(form().SpinEdit1.Buttons()->geometry(), QRect(32, 2, 15, 17));
  EXPECT_EQ(form().Label4.alignment(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(form().Label2.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST_F(WindowTest, GridColumnsFillTheInnerWidthExactly) {
  Open();
  const QtStringGrid& grid = form().gd1;
  EXPECT_EQ(grid.contentsRect(), QRect(2, 2, 561, 52));
  EXPECT_EQ(grid.CellRect(0, 0), QRect(2, 2, 33, 16));
  EXPECT_EQ(grid.CellRect(1, 1), QRect(36, 19, 16, 19));
  // Each day column takes 16 pixels and a 1-pixel line. Column 1 starts at 36, so column 31 starts
  // at 36 + 30 * 17 = 546 and ends at 561, with its line at 562.
  EXPECT_EQ(grid.CellRect(31, 2), QRect(546, 39, 16, 14));
  // Its line is the last inner pixel; the parking column lies just outside.
  EXPECT_EQ(grid.CellRect(31, 2).right() + 1, grid.contentsRect().right());
  EXPECT_TRUE(grid.CellRect(32, 1).isEmpty());
  EXPECT_EQ(grid.focusPolicy(), Qt::ClickFocus);
}

// Whether a tooltip event at a point shows `text`; an event refused shows nothing.
std::string ToolTipAt(QWidget& widget, QPoint point) {
  QHelpEvent help(QEvent::ToolTip, point, widget.mapToGlobal(point));
  QApplication::sendEvent(&widget, &help);
  // QToolTip::text alone could return a tip left from an earlier event, so it counts only when the
  // widget accepted this one.
  return help.isAccepted() ? QToolTip::text().toStdString() : "";
}

// A number that is shrunk or replaced in its cell must still be readable in a tooltip, and one
// that fits at full size needs none. "5" and "21" give no tip, while "100" in a 16-pixel cell and
// "1240000" in a 49-pixel label do.
TEST_F(WindowTest, EveryNumberStaysReadableInItsCellAndLabel) {
  Open();
  QtStringGrid& grid = form().gd2;
  grid.SetCell(5, 1, "5");
  EXPECT_EQ(ToolTipAt(grid, grid.CellRect(5, 1).center()), "");
  grid.SetCell(4, 1, "");
  // The picture with the cell empty is the reference, so each differing pixel below comes from the
  // number.
  const QImage without = grid.grab().toImage();
  const QRect cell = grid.CellRect(4, 1);
  for (const char* wide : {"100", "-99", "-8888"}) {
    grid.SetCell(4, 1, wide);
    const QImage with = grid.grab().toImage();
    int changed_inside = 0;
    int changed_outside = 0;
    for (int y = 0; y < with.height(); ++y) {
      for (int x = 0; x < with.width(); ++x) {
        if (with.pixel(x, y) == without.pixel(x, y)) continue;
        ++(cell.contains(x, y) ? changed_inside : changed_outside);
      }
    }
    EXPECT_GT(changed_inside, 10) << wide;
    EXPECT_EQ(changed_outside, 0) << wide << " runs out of its cell";
    EXPECT_EQ(ToolTipAt(grid, cell.center()), wide);
  }

  form().Label3.SetCaption("1240000");
  EXPECT_EQ(ToolTipAt(form().Label3, {24, 8}), "1240000");
  EXPECT_EQ(ToolTipAt(form().Label2, {24, 8}), "");  // "21" fits
}

// A missing interface yields a text that matches no expected value, so the test fails with a
// message and does not crash.
std::string Text(QAccessibleInterface* iface, QAccessible::Text kind = QAccessible::Name) {
  return iface == nullptr ? "(none)" : iface->text(kind).toStdString();
}

TEST_F(WindowTest, ScreenReadersReadEveryFieldNumberAndDay) {
  Open();
  const auto read = [](QWidget& widget) { return QAccessible::queryAccessibleInterface(&widget); };
  // A spin field is named by its caption and gives its number as the value. A result label is the
  // other way round: the number is its name and the caption its description.
  EXPECT_EQ(Text(read(form().SpinEdit1)), "今回の追加時間（分）");
  EXPECT_EQ(Text(read(form().SpinEdit1), QAccessible::Value), "0");
  EXPECT_EQ(Text(read(form().SpinEdit2)), "日後の予想総合時間（分）");
  EXPECT_EQ(Text(read(form().SpinEdit2), QAccessible::Value), "31");
  EXPECT_EQ(Text(read(form().Label2)), "21");
  EXPECT_EQ(Text(read(form().Label2), QAccessible::Description), "選択範囲内での総合時間（分）");
  EXPECT_EQ(Text(read(form().Label3)), "21");
  EXPECT_EQ(Text(read(form().Label3), QAccessible::Description), "日後の予想総合時間（分）");

  // Each month grid is a table of its days up to the last shown one.
  const struct {
    QtStringGrid* grid;
    // The heading column counts too: December has 18 days up to today plus 1, November 30 plus 1
    // and October 31 plus 1. The parking column is left out, so a parked grid reports no selected
    // cell.
    int columns;
    const char* caption;
  } grids[] = {{&form().gd1, 19, "12月"}, {&form().gd2, 31, "11月"}, {&form().gd3, 32, "10月"}};
  for (const auto& g : grids) {
    QAccessibleInterface* grid = read(*g.grid);
    ASSERT_EQ(grid->role(), QAccessible::Table);
    QAccessibleTableInterface* table = grid->tableInterface();
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), g.columns) << g.caption;
    EXPECT_EQ(table->cellAt(1, g.columns), nullptr) << g.caption;
    EXPECT_EQ(Text(table->caption()), g.caption);
    EXPECT_EQ(Text(grid), g.caption);
    EXPECT_EQ(table->selectedCellCount(), 0) << g.caption << " is parked";
  }
  QAccessibleTableInterface* december = read(form().gd1)->tableInterface();
  QAccessibleInterface* today = december->cellAt(1, 18);
  EXPECT_EQ(Text(today), "20");
  EXPECT_EQ(today->role(), QAccessible::Cell);
  EXPECT_EQ(Text(today->tableCellInterface()->columnHeaderCells().value(0)), "18");
  EXPECT_EQ(Text(today->tableCellInterface()->rowHeaderCells().value(0)), "時間");
  EXPECT_EQ(Text(december->cellAt(2, 18)->tableCellInterface()->rowHeaderCells().value(0)), "選択");
  EXPECT_EQ(december->cellAt(0, 18)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(december->cellAt(2, 0)->role(), QAccessible::RowHeader);
  EXPECT_EQ(december->columnDescription(18), "18");
  EXPECT_EQ(december->rowDescription(1), "時間");
  // childAt takes screen coordinates. It must return the very interface that cellAt gave, as
  // pointers are compared, so a cell found by mouse and one found by index are the same object.
  EXPECT_EQ(read(form().gd1)
                ->childAt(form().gd1.mapToGlobal(form().gd1.CellRect(18, 1).center()).x(),
                          form().gd1.mapToGlobal(form().gd1.CellRect(18, 1).center()).y()),
            today);

  // This comes after the checks for parked grids, because the click gives gd3 a current cell.
  // December must still report none.
  Click(form().gd3, 10, 1);
  QAccessibleTableInterface* october = read(form().gd3)->tableInterface();
  ASSERT_EQ(october->selectedCells(), QList{october->cellAt(1, 10)});
  EXPECT_TRUE(october->cellAt(1, 10)->state().selected);
  EXPECT_TRUE(october->cellAt(1, 10)->tableCellInterface()->isSelected());
  EXPECT_FALSE(october->cellAt(1, 9)->state().selected);
  EXPECT_EQ(december->selectedCellCount(), 0);
}

TEST_F(WindowTest, DrawsWithARealJapaneseFont) {
  Open();
  const QFont font = form().Label4.font();
  EXPECT_EQ(font.family(), QString::fromUtf8(kWindowFontFamily));
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_EQ(font.styleStrategy() & QFont::NoFontMerging, QFont::NoFontMerging);
  // QFontInfo tells which font Qt really found, while family() above only repeats the name that
  // was asked for.
  EXPECT_EQ(QFontInfo(font).family(), kSubstituteFamily);
  // Without font merging a missing character is not borrowed from another font, so the font itself
  // must contain the Japanese ones.
  EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'時'));

  const QImage shot = form().grab().toImage();
  shot.save(ZELVO_TEST_OUTPUT "zelvo-window.png");
  QSet<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 2) {
    for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
  }
  // A blank or failed drawing would have only a few colours; every second pixel in each direction
  // is enough to tell.
  EXPECT_GT(colours.size(), 20);
  // The label's caption left ink in its box.
  const QImage label = form().Label5.grab().toImage();
  int dark = 0;
  for (int y = 0; y < label.height(); ++y) {
    for (int x = 0; x < label.width(); ++x) dark += qGray(label.pixel(x, y)) < 96;
  }
  // Counts pixels darker than grey level 96, so a caption that was not drawn, or only faintly,
  // fails.
  EXPECT_GT(dark, 100);
}

}  // namespace
}  // namespace zelvo::ui
