// The history window: opened from the main window, its charts drawn and picked, its
// plan set, and its chart read as a table.
#include "ui/history_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/plan.h"
#include "support/unprivileged.h"
#include "ui/window_fixture.h"

namespace zelvo::ui {
namespace {

using testing::ReadBytes;

// Fourteen months up to kToday's: a 5-digit November 2025, a negative December 2025
// (a correction), and the shown months of kDiary.
const std::string kHistoryDiary = std::string(kDiary) +
                                  "[Zelvo history 2025]\r\n2025-11-03=12345\r\n"
                                  "2025-12-01=-4000\r\n2025-12-02=1000\r\n";
// Both ends count: 2 months of 2025 and 12 of 2026, so index 0 is November 2025 and index 13
// December 2026. A month without calls, such as November 2026, still has its bar, of value 0.
constexpr int kMonths = 14;  // 2025-11 to 2026-12

// Opens a diary in the main window and the history from there. The tests then work on the
// history's widgets directly and compare with the figures of kHistoryDiary or of a diary of their
// own.
class HistoryWindowTest : public WindowFixture {
 protected:
  // For use after an opening only: before the first one form().History() is null.
  HistoryWindow& History() {
    EXPECT_NE(form().History(), nullptr);
    return *form().History();
  }
  // Waits for the window to become active, because the keyboard focus that the tests rely on
  // follows the active window.
  void OpenHistory(const std::string& diary = kHistoryDiary) {
    Open(diary);
    form().OpenHistory();
    ASSERT_TRUE(WaitActive(&History()));
  }
  // Picks the entry of the menu that pops up.
  static bool ChooseHistoryInMenu(int* entries = nullptr) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return false;
    // Counted before the menu closes, for the caller that must tell a long menu from one with a
    // single entry.
    if (entries != nullptr) *entries = static_cast<int>(menu->actions().size());
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(QString::fromUtf8("履歴…"))) {
        // Closed before the action runs, so that the popup no longer holds the input when the
        // history window opens and has to become active.
        menu->close();
        action->trigger();
        return true;
      }
    }
    return false;
  }
  // Hands the widget the event of a right click at its centre. sendEvent returns once the handler
  // is done, so a test can look for the popup straight afterwards, provided the menu opens without
  // waiting for a choice.
  static void ContextMenu(QWidget& widget) {
    const QPoint at = widget.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
  }
};

// Every way starts from a newly opened main window whose history is still null, which shows that
// the window is made on demand and not at start-up.
TEST_F(HistoryWindowTest, OpensByCtrlHAndEveryMenuAndIsMadeOnlyThen) {
  const struct {
    const char* how;
    std::function<void(TForm1&)> open;
    bool edit_menu;  // the spin field's own, with its standard entries
  } ways[] = {
      {"Ctrl+H in a spin field",
       [](TForm1& f) { QTest::keyClick(&f.SpinEdit1, Qt::Key_H, Qt::ControlModifier); }, false},
      {"Ctrl+H on a grid",
       [](TForm1& f) {
         f.gd2.setFocus();
         QTest::keyClick(&f.gd2, Qt::Key_H, Qt::ControlModifier);
       },
       false},
      {"Ctrl+H on OK",
       [](TForm1& f) {
         f.Button1.setFocus();
         QTest::keyClick(&f.Button1, Qt::Key_H, Qt::ControlModifier);
       },
       false},
      {"right click on a grid", [](TForm1& f) { ContextMenu(f.gd2); }, false},
      {"right click on a label", [](TForm1& f) { ContextMenu(f.Label4); }, false},
      {"right click on the picture", [](TForm1& f) { ContextMenu(f.Image1); }, false},
      {"right click in a spin field", [](TForm1& f) { ContextMenu(f.SpinEdit2); }, true},
      {"Shift+F10 in a spin field",
       [](TForm1& f) { QTest::keyClick(&f.SpinEdit1, Qt::Key_F10, Qt::ShiftModifier); }, true},
  };
  for (const auto& way : ways) {
    Open();
    ASSERT_EQ(form().History(), nullptr) << way.how;
    way.open(form());
    int entries = 0;
    // Ctrl+H has opened the history by now and leaves entries at 0; the other ways have popped up
    // a menu from which it must still be chosen.
    if (!form().History()) {
      ASSERT_TRUE(ChooseHistoryInMenu(&entries)) << way.how;
    }
    ASSERT_NE(form().History(), nullptr) << way.how;
    EXPECT_TRUE(WaitActive(form().History())) << way.how;
    EXPECT_EQ(form().History()->windowTitle().toStdString(), "ゼルヴィのお電話時間ダイアリー 履歴")
        << way.how;
    // A menu of the history alone has 1 entry, so more than 1 means that the entry was added to
    // the field's own edit menu.
    EXPECT_EQ(entries > 1, way.edit_menu) << way.how;
    form().close();
  }
}

TEST_F(HistoryWindowTest, KeysAndTheMousePickAMonthAndShowItsFiguresAndDays) {
  OpenHistory();
  BarChart& months = History().Months;
  ASSERT_EQ(months.Bars().size(), static_cast<size_t>(kMonths));
  EXPECT_EQ(QApplication::focusWidget(), &months)
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                      : "none")
      << " " << (QApplication::focusWidget() ? Name(QApplication::focusWidget()) : "");
  // The steps build on each other: each starts at the month the last one picked, so their order
  // matters. December 2025 adds up to -4000 + 1000 = -3000, yet counts one day with calls, since
  // the negative correction is no call.
  const struct {
    std::function<void()> act;
    int picked;
    const char* figures;
    qint64 day_1;  // the day chart's first bar
  } steps[] = {
      {[] {}, kMonths - 1,
       "2026年12月　総合時間（分）：21　通話した日：2日　一番多い日：18日（20分）", 1},
      {[&] { QTest::keyClick(&months, Qt::Key_Left); }, kMonths - 2,
       "2026年11月　総合時間（分）：0　通話した日：0日", 0},
      {[&] { QTest::keyClick(&months, Qt::Key_Home); }, 0,
       "2025年11月　総合時間（分）：12345　通話した日：1日　一番多い日：3日（12345分）", 0},
      {[&] { QTest::keyClick(&months, Qt::Key_Left); }, 0, "2025年11月", 0},
      {[&] { QTest::keyClick(&months, Qt::Key_Right); }, 1,
       "2025年12月　総合時間（分）：-3000　通話した日：1日　一番多い日：2日（1000分）", -4000},
      {[&] { QTest::keyClick(&months, Qt::Key_End); }, kMonths - 1, "2026年12月", 1},
      {[&] {
         const ChartLayout layout = months.Layout();
         // places holds only the months on show, so the index among all months is shifted by the
         // first one shown. Index 2 is January 2026, hence 10 is September.
         const int k = 10 - layout.first_shown;  // 2026-09
         QTest::mouseClick(&months, Qt::LeftButton, {}, layout.places[k].center());
       },
       10, "2026年9月　総合時間（分）：5", 5},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(months.Picked(), step.picked) << step.figures;
    // Compares the beginning only, so a step may give just the month where the rest has been
    // checked before.
    EXPECT_TRUE(History().MonthFigures.text().startsWith(QString::fromUtf8(step.figures)))
        << History().MonthFigures.text().toStdString();
    EXPECT_EQ(History().Days.Bars().front().value, step.day_1) << step.figures;
  }
}

TEST_F(HistoryWindowTest, ThirtyYearsStayAWindowOfMonthsThatTheKeysMove) {
  std::string diary = kDiary;
  // 29 years with one entry each on 1 January; with the year 2026 of kDiary the chart runs from
  // January 1997 to December 2026, which makes 30 * 12 = 360 bars.
  for (int year = 1997; year <= 2025; ++year) {
    diary += "[Zelvo history " + std::to_string(year) + "]\r\n" + std::to_string(year) +
             "-01-01=" + std::to_string(year - 1990) + "\r\n";
  }
  OpenHistory(diary);
  BarChart& months = History().Months;
  const int count = static_cast<int>(months.Bars().size());
  ASSERT_EQ(count, 30 * 12);
  const ChartLayout newest = months.Layout();
  // The window must be narrower than the whole history, or the keys below would have nothing to
  // scroll.
  ASSERT_GT(newest.shown, 6);
  ASSERT_LT(newest.shown, count);
  EXPECT_EQ(newest.first_shown + newest.shown, count);  // the newest on the right
  // Page Up and Page Down move by as many months as are shown. The keys follow on each other: Home
  // picks 0, Right 1, and Page Down goes on from there to 1 + shown.
  const struct {
    Qt::Key key;
    int picked;
  } keys[] = {{Qt::Key_PageUp, count - 1 - newest.shown},
              {Qt::Key_Home, 0},
              {Qt::Key_Right, 1},
              {Qt::Key_PageDown, 1 + newest.shown},
              {Qt::Key_End, count - 1}};
  for (const auto& k : keys) {
    QTest::keyClick(&months, k.key);
    EXPECT_EQ(months.Picked(), k.picked);
    // Read again after each key, because the window of months moves along to keep the picked one
    // in view.
    const ChartLayout layout = months.Layout();
    EXPECT_GE(k.picked, layout.first_shown);
    EXPECT_LT(k.picked, layout.first_shown + layout.shown);
  }
}

// The chart drawn into an image of `scale` device pixels a pixel.
QImage Drawn(QWidget& chart, double scale) {
  // The size is in device pixels; the ratio set next lets the chart go on painting in its own
  // logical pixels, so its layout stays valid at each scale.
  QImage image((QSizeF(chart.size()) * scale).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  // A new QImage has undefined pixels, and any that the chart left unpainted could pass for a bar
  // or for ink.
  image.fill(Qt::white);
  chart.render(&image);
  return image;
}

// An exact match with either bar colour, so a pixel blended at a blurred edge does not count as
// bar.
bool IsBar(QRgb pixel) {
  return pixel == qRgb(0x4a, 0x7e, 0xbb) || pixel == qRgb(0xe0, 0x7b, 0x39);
}

// The device pixels of bar colour in the column at x, from y on down, without a break.
int BarRun(const QImage& image, int x, int y) {
  // Stays 0 when the pixel at y is not of bar colour, and stops at the image's lower edge.
  int run = 0;
  while (y + run < image.height() && IsBar(image.pixel(x, y + run))) ++run;
  return run;
}

// Crisp: a bar's edges on device pixels' edges, the nearest to its own, at any scale.
int Device(int logical, double scale) { return static_cast<int>(std::round(logical * scale)); }

TEST_F(HistoryWindowTest, BarsAreCrispInProportionAndEveryTextApartAtScales1To2) {
  OpenHistory();
  for (BarChart* chart : {&History().Months, &History().Days}) {
    // The oldest months in the window, and December 2025's days.
    History().Months.Pick(0);
    // Picking a month changes the day chart, so the days are those of December 2025, with one bar
    // below the baseline and one above.
    if (chart == &History().Days) History().Months.Pick(1);
    const ChartLayout layout = chart->Layout();
    qint64 largest = 0;
    int tallest = 0;
    for (int k = 0; k < layout.shown; ++k) {
      // Finds the bar of the largest amount, whatever its sign; its height is the measure for the
      // others. In the day chart that is -4000, so the bar of 1000 must be a quarter as tall, give
      // or take a pixel.
      const qint64 value = chart->Bars()[layout.first_shown + k].value;
      if (std::abs(value) > largest) {
        largest = std::abs(value);
        tallest = layout.bars[k].height();
      }
    }
    // On a lower chart the tolerance of one pixel would hide wrong proportions.
    ASSERT_GT(tallest, 50);
    for (double scale : {1.0, 1.5, 2.0}) {
      const QImage image = Drawn(*chart, scale);
      for (int k = 0; k < layout.shown; ++k) {
        const qint64 value = chart->Bars()[layout.first_shown + k].value;
        const QRect& bar = layout.bars[k];
        if (value == 0) {
          // A day or month of 0 has no bar at all, so there is nothing to measure or to look for
          // in the image.
          EXPECT_TRUE(bar.isNull());
          continue;
        }
        // Rising from the baseline, or hanging below it.
        EXPECT_EQ(value > 0 ? bar.bottom() + 1 : bar.top() - 1, layout.baseline) << value;
        // In proportion, and a pixel high at least.
        const double expected = static_cast<double>(std::abs(value)) * tallest / largest;
        EXPECT_NEAR(bar.height(), expected, 1.0) << value;
        EXPECT_GE(bar.height(), 1) << value;
        // Drawn whole device pixels: every pixel of the bar in its colour, none beyond.
        const int x = Device(bar.center().x(), scale);
        const int top = Device(bar.top(), scale);
        // The length is the difference of the two rounded edges, not the rounded height. At scale
        // 1.5 a bar from 5 to 8 covers device pixels 8 to 12, which is 4, while its height of 3
        // would round to 5. The + 1 is there because QRect::bottom() is the last row inside.
        EXPECT_EQ(BarRun(image, x, top), Device(bar.bottom() + 1, scale) - top) << value;
        // BarRun looks downwards only, so the pixel above the top is checked by itself.
        EXPECT_FALSE(IsBar(image.pixel(x, top - 1))) << value;
      }
      // Every text whole inside the chart, clear of the bars and of each other, and drawn.
      std::vector<ChartText> texts = layout.values;
      texts.insert(texts.end(), layout.labels.begin(), layout.labels.end());
      texts.insert(texts.end(), layout.groups.begin(), layout.groups.end());
      // Keeps the loop below from passing on a chart without texts.
      ASSERT_GT(texts.size(), 10u);
      for (size_t i = 0; i < texts.size(); ++i) {
        const QRect& rect = texts[i].rect;
        EXPECT_TRUE(chart->rect().contains(rect)) << texts[i].text.toStdString();
        EXPECT_GE(rect.width(), chart->fontMetrics().horizontalAdvance(texts[i].text));
        // The null rectangles of empty bars intersect nothing, so they need no exception here.
        for (const QRect& bar : layout.bars) EXPECT_FALSE(rect.intersects(bar));
        for (size_t j = i + 1; j < texts.size(); ++j) EXPECT_FALSE(rect.intersects(texts[j].rect));
        int ink = 0;
        for (int y = Device(rect.top(), scale); y < Device(rect.bottom() + 1, scale); ++y) {
          for (int x = Device(rect.left(), scale); x < Device(rect.right() + 1, scale); ++x) {
            // Dark pixels count as ink. The blue of a bar has a qGray of 117 and would count as
            // well, so this relies on the text being clear of the bars, as checked above.
            ink += qGray(image.pixel(x, y)) < 128;
          }
        }
        EXPECT_GT(ink, 0) << texts[i].text.toStdString();
      }
      if (chart == &History().Months) {
        const auto five_digits = std::find_if(texts.begin(), texts.end(),
                                              [](const ChartText& t) { return t.text == "12345"; });
        EXPECT_NE(five_digits, texts.end());
        const auto year = std::find_if(texts.begin(), texts.end(),
                                       [](const ChartText& t) { return t.text == "2026"; });
        EXPECT_NE(year, texts.end());
      }
    }
  }
}

// Follows one plan through the file, the cycle's figures, the line in the day chart and the main
// window's tooltips, then clears it and checks that each of them has lost it.
TEST_F(HistoryWindowTest, ThePlanSetHereIsInTheDiaryAndDrawnAcrossTheCycle) {
  OpenHistory();
  EXPECT_EQ(History().CycleFigures.text().toStdString(), "プランはありません");
  EXPECT_FALSE(History().ClearPlan.isEnabled());
  // The cycle begins on the 10th, so the minute of 1 December is outside it and only the 20 of the
  // 18th are used: 620 - 20 = 600.
  History().Allowance.setValue(620);
  History().CycleStart.setValue(10);
  QTest::mouseClick(&History().SetPlan, Qt::LeftButton);
  // Reads the file anew at each call, so it shows what has been saved and not what the window
  // holds.
  const auto read_plan = [this] {
    ProfileIniFile diary(PosixEnv(), path_);
    return ReadPlan(diary);
  };
  const std::optional<Plan> plan = read_plan();
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->Allowance, 620);
  EXPECT_EQ(plan->CycleStart, 10);
  // Cycle 12/10 to 1/9, 31 days, 9 gone, with December's 20 minutes of the 18th.
  EXPECT_TRUE(History().CycleFigures.text().startsWith(
      QString::fromUtf8("今のサイクル 12/10～1/9（31日のうち9日目）\n使った時間（分）：20　"
                        "残り時間（分）：600")))
      << History().CycleFigures.text().toStdString();
  // The cycle goes on to 9 January, but the chart has only December's days, so the line ends at
  // the 31st, places[30].
  const ChartLayout days = History().Days.Layout();
  ASSERT_TRUE(days.line.has_value());
  EXPECT_EQ(days.line->x1(), days.places[9].left());    // from the 10th
  EXPECT_EQ(days.line->x2(), days.places[30].right());  // to the month's end
  // The main window's figures tell what is left, with the minutes entered since.
  QTest::keyClicks(&form().SpinEdit1, "5");
  for (QLabel* figure :
       {static_cast<QLabel*>(&form().Label2), static_cast<QLabel*>(&form().Label3)}) {
    const QPoint at = figure->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, figure->mapToGlobal(at));
    QApplication::sendEvent(figure, &help);
    EXPECT_TRUE(help.isAccepted());
    EXPECT_EQ(QToolTip::text().toStdString(), "今のサイクルの残り時間（分）：595");
  }
  QTest::mouseClick(&History().ClearPlan, Qt::LeftButton);
  EXPECT_FALSE(read_plan().has_value());
  EXPECT_EQ(History().CycleFigures.text().toStdString(), "プランはありません");
  EXPECT_FALSE(History().Days.Layout().line.has_value());
  const QPoint at = form().Label2.rect().center();
  QHelpEvent help(QEvent::ToolTip, at, form().Label2.mapToGlobal(at));
  QApplication::sendEvent(&form().Label2, &help);
  // A new event starts out accepted, so false means that the label has turned it down.
  EXPECT_FALSE(help.isAccepted());  // no plan, no tooltip
}

// The text of the error box that opens while act runs, which it closes.
QString ErrorBoxDuring(const std::function<void()>& act) {
  QString text;
  // Must be set before act runs: the modal box holds act up until it is closed, and its own event
  // loop is what fires the timer. The text stays empty when the active modal widget is no message
  // box.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  act();
  return text;
}

TEST_F(HistoryWindowTest, APlanThatCannotBeWrittenShowsTheErrorBox) {
  OpenHistory();
  // The child's state is lost to the parent, so the comparison is made in the child and comes back
  // as 0 or 1; -1, for a child that died, fails the test too.
  const int result = testing::RunWithoutWriteAccess(dir_.path(), [&] {
    const QString text = ErrorBoxDuring([&] { History().SetPlan.click(); });
    return text == QString::fromStdString(path_) + " に書き込めません." ? 0 : 1;
  });
  EXPECT_EQ(result, 0);
  // The file is common to both processes, so the parent can see that the failed write left the
  // diary as it was.
  EXPECT_EQ(ReadBytes(path_), kHistoryDiary);
}

TEST_F(HistoryWindowTest, EachOpeningReadsTheDiaryAfresh) {
  OpenHistory();
  History().close();
  // Changed while the history is closed, so the 77 can only come from a new reading at the next
  // opening.
  testing::WriteBytes(path_, std::string(kDiary) + "[Zelvo history 2026]\r\n2026-06-01=77\r\n");
  form().OpenHistory();
  ASSERT_TRUE(WaitActive(&History()));
  EXPECT_EQ(History().Months.Bars().size(), 7u);  // June to December
  EXPECT_EQ(History().Months.Bars().front().value, 77);
  History().close();
  std::filesystem::remove(path_);
  // Root cannot read a directory as a file either, so this fails for any user, which taking away
  // permissions would not.
  std::filesystem::create_directory(path_);  // there, but no file to read
  const QString text = ErrorBoxDuring([&] { form().OpenHistory(); });
  EXPECT_EQ(text, QString::fromStdString(path_) + " を読み込めません.");
  // After the error the bars of the previous reading must be gone, not shown as if they were
  // current.
  EXPECT_EQ(History().Months.Bars().size(), 1u);  // only this month, empty
  EXPECT_EQ(History().Months.Bars().front().value, 0);
}

TEST_F(HistoryWindowTest, TheMonthChartIsATableWhosePickedRowTakesTheFocus) {
  OpenHistory();
  BarChart& months = History().Months;
  // Asked for once and used to the end: the same interface must report the picked row afresh after
  // each move.
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&months);
  ASSERT_NE(chart, nullptr);
  QAccessibleTableInterface* table = chart->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(chart->role(), QAccessible::Table);
  EXPECT_EQ(chart->text(QAccessible::Name).toStdString(), "月ごとの総合時間");
  EXPECT_EQ(table->rowCount(), kMonths);
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->columnDescription(1).toStdString(), "総合時間（分）");
  const struct {
    int row;
    const char* month;
    const char* total;
  } rows[] = {
      {0, "2025年11月", "12345分"}, {1, "2025年12月", "-3000分"}, {13, "2026年12月", "21分"}};
  for (const auto& r : rows) {
    EXPECT_EQ(table->cellAt(r.row, 0)->text(QAccessible::Name).toStdString(), r.month);
    EXPECT_EQ(table->cellAt(r.row, 1)->text(QAccessible::Name).toStdString(), r.total);
  }
  // The newest month is picked at the opening, and selection and focus both stand for the picked
  // month.
  EXPECT_EQ(table->selectedRows(), QList<int>{13});
  EXPECT_TRUE(table->cellAt(13, 0)->state().focused);
  QTest::keyClick(&months, Qt::Key_Home);
  EXPECT_EQ(table->selectedRows(), QList<int>{0});
  EXPECT_TRUE(table->cellAt(0, 0)->state().focused);
  EXPECT_FALSE(table->cellAt(13, 0)->state().focused);
  // A screen reader picks a month as the keys do.
  EXPECT_TRUE(table->selectRow(5));
  EXPECT_EQ(months.Picked(), 5);
  EXPECT_TRUE(History().MonthFigures.text().startsWith(QString::fromUtf8("2026年4月")));
  // The focus events that speak the picked month are read on the accessibility bus
  // (tests/desktop/atspi_test.py): the offscreen platform has none.
}

// The README's picture: a year of calls and a plan of 600 minutes from the 25th.
TEST_F(HistoryWindowTest, ThePictureOfTheREADME) {
  std::string diary = "[Zelvo plan]\r\nallowance=600\r\ncycle-start=25\r\n[Zelvo history 2026]\r\n";
  const int months[] = {310, 420, 280, 515, 460, 390, 605, 540, 330};
  for (int m = 1; m <= 9; ++m) {
    diary += "2026-0" + std::to_string(m) + "-10=" + std::to_string(months[m - 1]) + "\r\n";
  }
  // October's and November's calls every other day, December's every day to today.
  const struct {
    const char* section;
    int every;
    std::vector<int> minutes;
  } shown[] = {
      {"[2026/10/01]", 2, {12, 30, 0, 45, 8, 22, 60, 15, 0, 33, 41, 20}},
      {"[2026/11/01]", 2, {25, 0, 18, 36, 52, 9, 0, 27, 44, 31, 12, 70, 16, 0, 23}},
      {"[2026/12/01]", 1, {14, 32, 8, 0, 26, 41, 19, 55, 0, 12, 30, 24, 9, 0, 38, 17, 22, 20}}};
  for (const auto& month : shown) {
    diary += std::string(month.section) + "\r\n";
    for (size_t i = 0; i < month.minutes.size(); ++i) {
      // Turns the position in the list into a day: with every = 2 the twelve figures of October
      // fall on the 1st, 3rd and so on to the 23rd; with 1 the eighteen of December end on the
      // 18th, today.
      const int day = static_cast<int>(i) * month.every + 1;
      // A day without calls gets no entry, as its 0 only holds the place in the list.
      if (month.minutes[i] == 0) continue;
      diary += (day < 10 ? "0" : "") + std::to_string(day) + "=" +
               std::to_string(month.minutes[i]) + "\r\n";
    }
  }
  OpenHistory(diary);
  // A fixed size keeps the picture's dimensions independent of the window's own.
  History().resize(640, 500);
  History().grab().save(ZELVO_TEST_OUTPUT "zelvo-history.png");
}

}  // namespace
}  // namespace zelvo::ui
