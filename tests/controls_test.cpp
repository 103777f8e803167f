/*
 * Drives the spin field and the string grid directly, with no window, and checks their state and
 * what reaches their callbacks: OnChange when the text changes, OnSelectCell before the selection
 * moves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/mem_controls.h"

namespace zelvo {
namespace {

TEST(SpinEditTest, ValueIsTheTextAsADecimalInteger) {
  // The whole text must be a number that fits an int, or the fallback comes back, -99 here. 150 is
  // past the field's maximum of 99, yet Value does not clamp it.
  const struct {
    const char* text;
    int value;
  } cases[] = {{"15", 15}, {"-7", -7},  {"+7", 7},    {"150", 150},       {"", -99},
               {"-", -99}, {"1-", -99}, {"0x1", -99}, {"9999999999", -99}};
  MemSpinEdit field(-99, 99, 0);
  for (const auto& c : cases) {
    field.SetText(c.text);
    EXPECT_EQ(field.Value(), c.value) << "'" << c.text << "'";
  }
  MemSpinEdit entry(-99, 99, 0, /*unparsed_value=*/0);
  entry.SetText("");
  EXPECT_EQ(entry.Value(), 0);
}

TEST(SpinEditTest, ChangeFiresOnlyWhenTheTextChanges) {
  MemSpinEdit field(1, 99, 31);
  std::vector<std::string> seen;
  field.OnChange = [&] { seen.push_back(field.Text()); };
  field.SetValue(31);   // same text
  field.SetValue(500);  // clamped first
  field.SetValue(99);   // same text again
  field.SetText("");
  field.Type("42");
  field.StepBy(1);
  field.StepBy(100);  // clamped: still 43 -> 99
  // Typing fires once per character, "4" then "42", and 500 is seen only as the clamped "99".
  EXPECT_EQ(seen, (std::vector<std::string>{"99", "", "4", "42", "43", "99"}));
}

TEST(SpinEditTest, TypingAndPastingGoThroughTheEntryFilter) {
  MemSpinEdit field(-99, 99, 0);
  field.SetText("");
  field.Type("１a\x7f-");  // the letter beeps, DEL is a control key
  EXPECT_EQ(field.Text(), "1-");
  EXPECT_EQ(field.Beeps(), 1);
  field.SetText("");
  field.Paste("ー１５");
  EXPECT_EQ(field.Text(), "-15");
  field.Paste("１５ab");  // dropped whole
  field.Paste("\r");      // Enter is no control key to type
  EXPECT_EQ(field.Text(), "-15");
  // The count runs on from the letter's beep above; the refused pastes bring it to 3.
  EXPECT_EQ(field.Beeps(), 3);
}

TEST(SpinEditTest, LosingFocusClampsATypedValue) {
  const struct {
    const char* typed;
    const char* after_blur;
    int changes;
  } cases[] = {{"150", "99", 1}, {"-150", "1", 1}, {"50", "50", 0}, {"", "", 0}, {"0", "1", 1}};
  for (const auto& c : cases) {
    MemSpinEdit field(1, 99, 31);
    field.SetText(c.typed);
    int changes = 0;
    // Attached after SetText, so only changes made by Blur are counted. Empty text stays empty
    // instead of becoming 1.
    field.OnChange = [&] { ++changes; };
    field.Blur();
    EXPECT_EQ(field.Text(), c.after_blur) << c.typed;
    EXPECT_EQ(changes, c.changes) << c.typed;
  }
}

struct SelectRecord {
  int col;
  int row;
};

TEST(StringGridTest, SettingTheColumnAsksFirstAndKeepsTheRow) {
  MemStringGrid grid(1);
  std::vector<SelectRecord> asked;
  bool allow = true;
  grid.OnSelectCell = [&](StringGrid&, int col, int row, bool& can_select) {
    EXPECT_TRUE(can_select);
    asked.push_back({col, row});
    can_select = allow;
  };
  grid.Select(4, 2);
  grid.SetCol(7);
  EXPECT_EQ(grid.Col(), 7);
  EXPECT_EQ(grid.Row(), 2);
  grid.SetCol(7);  // already there: nothing asked
  allow = false;
  grid.SetCol(9);
  grid.Select(5, 1);
  EXPECT_EQ(grid.Col(), 7);
  EXPECT_EQ(grid.Row(), 2);
  // Two accepted moves and two refused ones; the repeated SetCol(7) adds none.
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[2].col, 9);
  EXPECT_EQ(asked[2].row, 2);
}

// Column 0 and row 0 are ruled out before the handler is asked.
TEST(StringGridTest, FixedCellsCannotBeSelected) {
  MemStringGrid grid(1);
  int asked = 0;
  grid.OnSelectCell = [&](StringGrid&, int, int, bool&) { ++asked; };
  grid.Select(0, 1);
  grid.Select(3, 0);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(grid.Col(), 1);
}

TEST(StringGridTest, ParkingColumnScrollsIntoViewAndBack) {
  MemStringGrid grid(1);
  grid.SetColWidth(0, 33);
  EXPECT_EQ(grid.LastVisibleCol(), 31);  // columns 0..31 fill the 561 pixels exactly
  grid.SetCol(32);
  // Columns 1 to 31 were in view, so showing 32 pushes out column 1: 2 to 32 is again 31 columns.
  EXPECT_EQ(grid.LeftCol(), 2);
  grid.SetLeftCol(1);
  EXPECT_EQ(grid.LeftCol(), 1);
  EXPECT_EQ(grid.Col(), 32);
  grid.SetCol(3);  // back into view from the left
  EXPECT_EQ(grid.LeftCol(), 1);
}

}  // namespace
}  // namespace zelvo
