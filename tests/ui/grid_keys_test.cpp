// The month grids by keyboard: F6 between the panes, the keyboard marker a grid is
// entered on, the arrow keys from there, and what a screen reader is told of each move.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <optional>
#include <utility>
#include <vector>

#include "support/temp_dir.h"
#include "ui/window_fixture.h"
#include "ui/window_panes.h"

namespace zelvo::ui {
namespace {

using Cell = std::pair<int, int>;  // (column, row)

class GridKeysTest : public WindowFixture {
 protected:
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(), key, modifiers);
  }
  // From SpinEdit1, F6 once for gd1, twice for gd2, three times for gd3.
  QtStringGrid& EnterGrid(int tag) {
    form().SpinEdit1.setFocus();
    for (int i = 0; i < tag; ++i) Press(Qt::Key_F6);
    return *Grids()[tag - 1];
  }
  std::array<QtStringGrid*, 3> Grids() { return {&form().gd1, &form().gd2, &form().gd3}; }
  // Everything a selection would change: the figures and each grid's range row and
  // current cell.
  std::vector<std::string> Range() {
    std::vector<std::string> state{form().Label2.text().toStdString(),
                                   form().Label3.text().toStdString()};
    for (QtStringGrid* grid : Grids()) {
      state.push_back(std::to_string(grid->Col()) + "," + std::to_string(grid->Row()));
      for (int col = 1; col <= 31; ++col) state.push_back(grid->Cell(col, 2));
    }
    return state;
  }
};

TEST_F(GridKeysTest, F6GoesFromTheFieldsThroughTheGridsAndShiftF6Back) {
  Open();
  const struct {
    QWidget* from;
    bool backwards;
    QWidget* to;
  } cases[] = {
      {&form().SpinEdit1, false, &form().gd1}, {&form().SpinEdit2, false, &form().gd1},
      {&form().Button1, false, &form().gd1},   {&form().Button2, false, &form().gd1},
      {&form().Button3, false, &form().gd1},   {&form().gd1, false, &form().gd2},
      {&form().gd2, false, &form().gd3},       {&form().gd3, false, &form().SpinEdit1},
      {&form().SpinEdit1, true, &form().gd3},  {&form().SpinEdit2, true, &form().gd3},
      {&form().Button3, true, &form().gd3},    {&form().gd3, true, &form().gd2},
      {&form().gd2, true, &form().gd1},        {&form().gd1, true, &form().SpinEdit1},
  };
  for (const auto& c : cases) {
    c.from->setFocus();
    ASSERT_EQ(Focused(), c.from);
    Press(Qt::Key_F6, c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(Name(Focused()), Name(c.to)) << Name(c.from) << (c.backwards ? " Shift+F6" : " F6");
  }
  // Tab still passes the grids by.
  form().SpinEdit1.setFocus();
  for (const char* next : {"SpinEdit2", "Button1", "Button2", "Button3", "SpinEdit1"}) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(Name(Focused()), next);
  }
}

TEST_F(GridKeysTest, AGridEnteredByF6HasItsMarkerOnTheRangesEndOrItsLastDay) {
  const struct {
    TDate today;
    std::optional<std::pair<int, Cell>> click;  // grid tag and cell, before F6
    int columns[3];                             // the marker's column in gd1, gd2, gd3
  } cases[] = {
      {kToday, std::nullopt, {18, 30, 31}},  // the range ends today
      {kToday, {{2, {10, 1}}}, {18, 10, 31}},      {kToday, {{3, {10, 1}}}, {18, 30, 10}},
      {kToday, {{3, {20, 2}}}, {18, 30, 31}},  // a new start: the end stays today
      {{2026, 12, 1}, std::nullopt, {1, 30, 31}},  {{2027, 3, 15}, std::nullopt, {15, 28, 31}},
      {{2028, 3, 15}, std::nullopt, {15, 29, 31}}, {{2027, 1, 31}, {{1, {1, 1}}}, {1, 31, 30}},
  };
  for (const auto& c : cases) {
    clock_ = FixedClock(c.today);
    Open();
    if (c.click) {
      QtStringGrid& grid = *Grids()[c.click->first - 1];
      const auto [col, row] = c.click->second;
      QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(col, row).center());
    }
    int selections = 0;  // OnSelectCell of any grid, as F6 goes from grid to grid
    for (QtStringGrid* grid : Grids()) {
      grid->OnSelectCell = [&selections, handler = grid->OnSelectCell](StringGrid& sender, int col,
                                                                       int row, bool& can_select) {
        ++selections;
        handler(sender, col, row, can_select);
      };
    }
    for (int tag = 1; tag <= 3; ++tag) {
      const std::vector<std::string> before = Range();
      QtStringGrid& grid = EnterGrid(tag);
      EXPECT_EQ(selections, 0);
      ASSERT_EQ(Focused(), &grid);
      EXPECT_TRUE(grid.HasMarker());
      EXPECT_EQ(grid.KeyboardCell(), Cell(c.columns[tag - 1], 1))
          << c.today.Year << "-" << c.today.Month << "-" << c.today.Day << " gd" << tag;
      EXPECT_EQ(Range(), before) << "the marker selects nothing";
    }
  }
}

TEST(GridKeysWithoutDaysTest, AGridThatShowsNoDayHasNoPlaceForTheMarker) {
  // As a start-up leaves the grids that failed before loading them.
  QWidget window;
  QtStringGrid gd1(&window, 1), gd2(&window, 2), gd3(&window, 3);
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(EntryColumn({&gd1, &gd2, &gd3}, index), std::nullopt) << index;
  }
  EXPECT_THROW(gd1.PlaceMarker(1), std::logic_error);
  gd1.SetCell(1, 0, "1");
  EXPECT_EQ(EntryColumn({&gd1, &gd2, &gd3}, 0), 1);
}

TEST_F(GridKeysTest, ArrowsMoveFromTheMarkerAsClicksDoAndNeverOffTheDays) {
  Open();
  const struct {
    int tag;
    std::vector<Qt::Key> keys;
    Cell current;  // the grid's current cell after the keys; column 32 while parked
    Cell keyboard;
    const char* total;
  } cases[] = {
      {1, {Qt::Key_Left}, {17, 1}, {17, 1}, "1"},    // 17 Nov .. 17 Dec
      {1, {Qt::Key_Down}, {18, 2}, {18, 2}, "20"},   // the range starts today
      {1, {Qt::Key_Right}, {32, 1}, {18, 1}, "21"},  // after today: refused
      {1, {Qt::Key_Up}, {32, 1}, {18, 1}, "21"},     // the day numbers: refused
      {1, {Qt::Key_Right, Qt::Key_Left}, {17, 1}, {17, 1}, "1"},
      {1, {Qt::Key_Left, Qt::Key_Left}, {16, 1}, {16, 1}, "1"},
      {1, {Qt::Key_Left, Qt::Key_Up}, {17, 1}, {17, 1}, "1"},
      {1, {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down}, {17, 2}, {17, 2}, "0"},
      {2, {Qt::Key_Right}, {32, 1}, {30, 1}, "21"},  // past November's end: refused
      {2, {Qt::Key_Left}, {29, 1}, {29, 1}, "0"},
      {3, {Qt::Key_Right}, {32, 1}, {31, 1}, "21"},  // the parking column: refused
      {3, {Qt::Key_Left}, {30, 1}, {30, 1}, "100"},  // 1 .. 30 October
      {3, {Qt::Key_Down}, {31, 2}, {31, 2}, "21"},   // 31 October .. 18 December
  };
  for (const auto& c : cases) {
    Open();
    QtStringGrid& grid = EnterGrid(c.tag);
    for (const Qt::Key key : c.keys) Press(key);
    const std::string keys = "gd" + std::to_string(c.tag) + " keys " + std::to_string(c.keys[0]);
    EXPECT_EQ(Focused(), &grid) << keys;
    EXPECT_EQ(Cell(grid.Col(), grid.Row()), c.current) << keys;
    EXPECT_EQ(grid.KeyboardCell(), c.keyboard) << keys;
    EXPECT_EQ(grid.HasMarker(), c.current != c.keyboard) << keys;
    EXPECT_EQ(form().Label2.text().toStdString(), c.total) << keys;
    for (QtStringGrid* other : Grids()) {
      if (other != &grid) {
        EXPECT_EQ(other->Col(), 32) << keys;
      }
    }
  }
}

TEST_F(GridKeysTest, EnterInAGridIsOkAndEscIsCansel) {
  const struct {
    std::vector<Qt::Key> keys;
    std::string diary;  // after the window has gone
  } cases[] = {
      {{Qt::Key_F6, Qt::Key_Return}, SavedDiary("35")},
      {{Qt::Key_F6, Qt::Key_Left, Qt::Key_Enter}, SavedDiary("35")},
      {{Qt::Key_F6, Qt::Key_F6, Qt::Key_Escape}, kDiary},
      {{Qt::Key_F6, Qt::Key_Left, Qt::Key_Escape}, kDiary},
  };
  for (const auto& c : cases) {
    Open();
    QTest::keyClicks(Focused(), "15");
    for (const Qt::Key key : c.keys) Press(key);
    EXPECT_FALSE(form().isVisible());
    form().Finish();
    EXPECT_EQ(testing::ReadBytes(path_), c.diary);
  }
}

// How many of a cell's edge pixels, and of its inside, have a colour.
struct Pixels {
  int edge = 0;
  int inside = 0;
};
Pixels CountIn(const QImage& image, const QRect& cell, const QColor& colour) {
  Pixels count;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      if (image.pixelColor(x, y) != colour) continue;
      const bool edge =
          x == cell.left() || x == cell.right() || y == cell.top() || y == cell.bottom();
      ++(edge ? count.edge : count.inside);
    }
  }
  return count;
}

TEST_F(GridKeysTest, TheKeyboardCellHasADottedFrameAndOnlyTheCurrentCellIsFilled) {
  Open();
  QtStringGrid& grid = EnterGrid(1);
  const QPalette& colours = grid.palette();
  const QRect marker = grid.CellRect(18, 1);
  const int perimeter = 2 * (marker.width() + marker.height()) - 4;
  QImage image = grid.grab().toImage();
  const Pixels dots = CountIn(image, marker, colours.text().color());
  EXPECT_GE(dots.edge, perimeter / 2 - 2) << "a dotted frame";
  EXPECT_LT(dots.edge, perimeter) << "not a solid one";
  EXPECT_EQ(CountIn(image, grid.contentsRect(), colours.highlight().color()).inside, 0)
      << "the marker is no selection";

  Press(Qt::Key_Left);
  image = grid.grab().toImage();
  const QRect current = grid.CellRect(17, 1);
  EXPECT_GE(CountIn(image, current, colours.highlightedText().color()).edge, perimeter / 2 - 2);
  EXPECT_GT(CountIn(image, current, colours.highlight().color()).inside, 100);
  EXPECT_EQ(CountIn(image, marker, colours.text().color()).edge, 0) << "the old frame has gone";

  Press(Qt::Key_F6);  // the frame shows only while the grid has the focus
  image = grid.grab().toImage();
  EXPECT_EQ(CountIn(image, current, colours.highlightedText().color()).edge, 0);
}

struct Heard {
  std::string day, row, text;
  bool operator==(const Heard&) const = default;
  friend void PrintTo(const Heard& h, std::ostream* out) {
    *out << h.day << " " << h.row << " " << h.text;
  }
};

std::string Text(QAccessibleInterface* iface) {
  return iface == nullptr ? "(none)" : iface->text(QAccessible::Name).toStdString();
}

// The events that tell a screen reader of each move are Qt's bridge's to pass on, and only
// a real desktop has one: desktop/grid_keys_atspi_test.py reads them off the bus.
TEST_F(GridKeysTest, EachMoveMakesTheCellFocusedWithItsDayRowAndText) {
  Open();
  const auto focused_cell = [](QtStringGrid& grid) -> std::optional<Heard> {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleInterface* focused = table->focusChild();
    if (focused == nullptr) return std::nullopt;
    EXPECT_TRUE(focused->state().focused);
    EXPECT_EQ(focused->parent(), table);
    int others = 0;
    for (int i = 0; i < table->childCount(); ++i) others += table->child(i)->state().focused;
    EXPECT_EQ(others, 1) << "one focused cell";
    QAccessibleTableCellInterface* cell = focused->tableCellInterface();
    return Heard{Text(cell->columnHeaderCells().value(0)), Text(cell->rowHeaderCells().value(0)),
                 Text(focused)};
  };
  const struct {
    int f6;  // presses, from where the last case left the focus
    Qt::Key key;
    QtStringGrid* grid;
    std::optional<Heard> heard;
  } cases[] = {
      {1, Qt::Key_unknown, &form().gd1, Heard{"18", "時間", "20"}},  // the marker
      {0, Qt::Key_Left, &form().gd1, Heard{"17", "時間", "0"}},
      {0, Qt::Key_Down, &form().gd1, Heard{"17", "選択", "1"}},
      {0, Qt::Key_Down, &form().gd1, Heard{"17", "選択", "1"}},  // refused
      // Past the range's end: the current cell moves, the range stays on the 17th.
      {0, Qt::Key_Right, &form().gd1, Heard{"18", "選択", "範囲外"}},
      {1, Qt::Key_unknown, &form().gd1, std::nullopt},  // the focus has gone to gd2
      {0, Qt::Key_unknown, &form().gd2, Heard{"30", "時間", "0"}},
      {0, Qt::Key_Down, &form().gd2, Heard{"30", "選択", "1"}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < c.f6; ++i) Press(Qt::Key_F6);
    if (c.key != Qt::Key_unknown) Press(c.key);
    EXPECT_EQ(focused_cell(*c.grid), c.heard) << Name(c.grid) << " " << c.key;
  }
}

}  // namespace
}  // namespace zelvo::ui
