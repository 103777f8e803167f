/*
 * Drives the windowless form through its three month grids and two spin edits, and checks the
 * selected range of days, its sum and the forecast. Days are addressed by span index: 1 is the
 * first day of the oldest shown month, and the count runs on through the newer grids to today.
 * Start writes a diary with a chosen value for every shown day and then creates the form, so it
 * must come before any use of form(), peek() or grid(). Clicks and typed text then go in, and the
 * labels and cells are read back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/mem_env.h"
#include "platform/profile_file.h"
#include "support/diary_run.h"
#include "support/form1_peek.h"

namespace zelvo {
namespace {

using testing::DiaryRun;

constexpr char kPath[] = "/zelvo/Zelvo.ini";

// A diary where each shown day holds a value of the caller's choosing, by span index.
class RangeTest : public ::testing::Test {
 protected:
  // Callers choose values by span index, but the file needs month sections and day keys. The probe
  // form supplies the years, months, day counts and offsets for that translation, so the file is
  // written before the form under test runs FormCreate.
  void Start(TDate today, const std::function<int64_t(int)>& minutes_of_span_index) {
    run_.emplace(today, kPath, env_);
    // Learn the span from a first, empty run, then write the diary it shows.
    DiaryRun probe(today, kPath, env_);
    probe.form.Logic.FormCreate();
    const TForm1Peek span{probe.form.Logic};
    std::string text;
    for (int i = 3; i >= 1; --i) {
      text +=
          "[" + FormatShortDate({"yyyy/mm/dd", "/"}, {span.Years(i), span.Months(i), 1}) + "]\n";
      // Adding 100 and dropping the first digit pads the day to two digits: 7 becomes 107, then
      // 07.
      for (int d = 1; d <= span.Days(i); ++d) {
        text += std::to_string(d + 100).substr(1) + "=" +
                std::to_string(minutes_of_span_index(d + span.Offsets(i))) + "\n";
      }
    }
    env_.PutFile(kPath, text);
    run_->form.Logic.FormCreate();
  }

  WindowlessForm1& form() { return run_->form; }
  // Made afresh on every call, because Start replaces the form and an older peek would still refer
  // to the previous one.
  TForm1Peek peek() { return TForm1Peek{run_->form.Logic}; }
  MemStringGrid& grid(int i) { return i == 1 ? form().gd1 : i == 2 ? form().gd2 : form().gd3; }

  // Row 2 numbers the range 1..N, oldest grid first, and is empty elsewhere.
  void ExpectOrdinals() {
    for (int i = 1; i <= 3; ++i) {
      for (int d = 1; d <= peek().Days(i); ++d) {
        const int s = d + peek().Offsets(i);
        const bool inside = s >= peek().RangeStart() && s <= peek().RangeEnd();
        EXPECT_EQ(grid(i).Cell(d, 2), inside ? std::to_string(s - peek().RangeStart() + 1) : "")
            << "grid " << i << " day " << d;
      }
    }
  }

  // Declared before run_ so that it is destroyed after it; the run works on this environment.
  MemEnv env_;
  std::optional<DiaryRun> run_;
};

// Grid 1 is the current month and 3 the oldest; col is the day. A click in row 1 ends a range of
// up to 31 days there, and one in row 2 moves only the start.
struct Click {
  int grid;
  int col;
  int row;
};

struct MoveCase {
  const char* name;
  TDate today;
  std::vector<Click> clicks;
  int start;
  int end;
};

// November's column 31 has no day: taken as an index it would be 31 + 31 = 62, which is 1
// December, so the click must be ignored. Row 1 on 5 November gives the end 5 + 31 = 36 and the
// start 36 - 30 = 6.
TEST_F(RangeTest, ClicksMoveTheRange) {
  const MoveCase cases[] = {
      {"default: the 31 days ending today", {2026, 12, 31}, {}, 62, 92},
      {"row 1 near the start clamps to 1", {2026, 12, 31}, {{3, 10, 1}}, 1, 10},
      {"row 1 on day 31 of the oldest month", {2026, 12, 31}, {{3, 31, 1}}, 1, 31},
      {"row 1 ends the range there", {2026, 12, 31}, {{2, 5, 1}}, 6, 36},
      {"row 2 before the end moves the start", {2026, 12, 31}, {{2, 1, 2}}, 32, 92},
      {"row 2 after the end changes nothing", {2026, 12, 31}, {{2, 10, 1}, {1, 5, 2}}, 11, 41},
      {"the whole 92-day span", {2026, 12, 31}, {{1, 31, 1}, {3, 1, 2}}, 1, 92},
      {"past a 30-day month", {2026, 12, 31}, {{2, 31, 1}}, 62, 92},
      {"after today", {2026, 12, 18}, {{1, 19, 1}, {1, 19, 2}}, 49, 79},
      {"the parking column", {2026, 12, 18}, {{1, 32, 1}, {2, 32, 2}, {3, 32, 1}}, 49, 79},
      {"the shortest span", {2100, 3, 1}, {}, 30, 60},
      {"row 2 on the end day: one day", {2100, 3, 1}, {{1, 1, 2}}, 60, 60},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.today, [](int s) { return s; });
    for (const Click& click : c.clicks) grid(click.grid).Select(click.col, click.row);
    EXPECT_EQ(peek().RangeStart(), c.start);
    EXPECT_EQ(peek().RangeEnd(), c.end);
    ExpectOrdinals();
    // Every day holds its own index, so the sum is an arithmetic series: 1 to 10 gives 11 * 10 / 2
    // = 55. The forecast multiplies before it divides, 31 * 55 / 10 = 170; dividing first would
    // give 155.
    const int64_t total = (int64_t{c.start} + c.end) * (c.end - c.start + 1) / 2;
    EXPECT_EQ(form().Label2.Caption(), std::to_string(total));
    EXPECT_EQ(form().Label3.Caption(), std::to_string(31 * total / (c.end - c.start + 1)));
  }
}

TEST_F(RangeTest, StartUpShowsTheThirtyOneDaySumTwice) {
  Start({2026, 12, 18}, [](int s) { return s % 7; });
  int64_t total = 0;
  // 49 to 79 is four full weeks of 21 and then 0, 1 and 2, so 87. Range and forecast both cover 31
  // days, which makes the two labels equal.
  for (int s = 49; s <= 79; ++s) total += s % 7;
  EXPECT_EQ(form().SpinEdit2.Value(), 31);
  EXPECT_EQ(form().Label2.Caption(), std::to_string(total));
  EXPECT_EQ(form().Label3.Caption(), std::to_string(total));
}

TEST_F(RangeTest, EveryGridEndsParkedExceptTheClickedOne) {
  Start({2026, 12, 18}, [](int) { return 1; });
  for (int i = 1; i <= 3; ++i) {
    // Column 32 lies past the last day, so a parked cursor marks no day; the visible columns must
    // still be 1 to 31.
    EXPECT_EQ(grid(i).Col(), 32) << i;
    EXPECT_EQ(grid(i).LeftCol(), 1) << i;
    EXPECT_EQ(grid(i).LastVisibleCol(), 31) << i;
  }
  form().gd2.Select(5, 1);
  EXPECT_EQ(form().gd2.Col(), 5);
  EXPECT_EQ(form().gd2.Row(), 1);
  EXPECT_EQ(form().gd1.Col(), 32);
  EXPECT_EQ(form().gd3.Col(), 32);
  EXPECT_EQ(form().gd2.LeftCol(), 1);
}

TEST_F(RangeTest, Forecast) {
  const struct {
    const char* name;
    int64_t minutes;  // of every day
    std::vector<Click> clicks;
    const char* days;  // SpinEdit2's text
    const char* total;
    const char* forecast;
  } cases[] = {
      {"310 over 31 days, for 10", 10, {}, "10", "310", "100"},
      {"truncates", 1, {{3, 3, 1}}, "2", "3", "2"},
      {"truncates to zero", 1, {{3, 3, 1}}, "0", "3", "0"},
      {"empty counts as one day", 7, {}, "", "217", "7"},
      {"a month of long days does not wrap", 1440, {}, "31", "44640", "44640"},
      {"nor does a span of the largest values",
       2147483647,
       {{1, 31, 1}, {3, 1, 2}},
       "99",
       "197568495524",
       "212600881053"},
  };
  // The forecast is the days asked for times the total, divided by the range's length: 10 * 310 /
  // 31 = 100. In the last case the total alone is past 32 bits.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start({2026, 12, 31}, [&](int) { return c.minutes; });
    for (const Click& click : c.clicks) grid(click.grid).Select(click.col, click.row);
    form().SpinEdit2.SetText(c.days);
    EXPECT_EQ(form().Label2.Caption(), c.total);
    EXPECT_EQ(form().Label3.Caption(), c.forecast);
  }
}

TEST_F(RangeTest, MinusFiveOverTwoDaysForecastsMinusTwo) {
  // The range is days 1 and 2, and -5 * 1 / 2 is cut towards zero to -2; rounding down would give
  // -3.
  Start({2026, 12, 31}, [](int s) { return s == 1 ? -2 : s == 2 ? -3 : 0; });
  form().gd3.Select(2, 1);
  form().SpinEdit2.SetText("1");
  EXPECT_EQ(form().Label2.Caption(), "-5");
  EXPECT_EQ(form().Label3.Caption(), "-2");
}

TEST_F(RangeTest, EntryIsAddedToTodayAsItIsTyped) {
  Start({2026, 12, 18}, [](int s) { return s == 79 ? 20 : 1; });
  form().SpinEdit1.SetText("");
  const struct {
    const char* typed;
    const char* today;
    // The second key makes the entry 15, which is added to the stored 20 and not to the 21 on
    // show. The other 30 days hold 1 each, so the total is 30 + 35 = 65.
    const char* total;
  } steps[] = {{"1", "21", "51"}, {"5", "35", "65"}};
  for (const auto& step : steps) {
    form().SpinEdit1.Type(step.typed);
    EXPECT_EQ(form().gd1.Cell(18, 1), step.today) << step.typed;
    EXPECT_EQ(form().Label2.Caption(), step.total) << step.typed;
  }
}

TEST_F(RangeTest, AnEntryThatIsNoNumberAddsNothing) {
  Start({2026, 12, 18}, [](int s) { return s == 79 ? 50 : 0; });
  for (const char* text : {"", "-", "+", "1-", "9999999999"}) {
    // A valid 7 goes in first, so the bad text has an addition to take back.
    form().SpinEdit1.SetText("7");
    form().SpinEdit1.SetText(text);
    EXPECT_EQ(form().gd1.Cell(18, 1), "50") << "'" << text << "'";
  }
  form().SpinEdit1.SetText("");
  form().SpinEdit1.Blur();
  EXPECT_EQ(form().SpinEdit1.Text(), "");  // 0 is inside the range: nothing to clamp
  form().Logic.Button1Click();
  form().Logic.FormDestroy();
  EXPECT_EQ(profile::ReadString(*env_.ReadFile(kPath), "2026/12/01", "18"), "50");
}

TEST_F(RangeTest, ZeroClearButton) {
  Start({2026, 12, 18}, [](int s) { return s == 79 ? 20 : 0; });
  int changes = 0;
  // Replaces the form's handler to count changes, and passes the call on, or the grid would no
  // longer follow the entry.
  form().SpinEdit1.OnChange = [&] {
    ++changes;
    form().Logic.SpinEdit1Change();
  };
  form().Logic.Button3Click();  // already 0
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(form().gd1.Cell(18, 1), "20");

  form().SpinEdit1.SetText("7");
  EXPECT_EQ(form().gd1.Cell(18, 1), "27");
  form().Logic.Button3Click();
  EXPECT_EQ(form().SpinEdit1.Text(), "0");
  EXPECT_EQ(form().gd1.Cell(18, 1), "20");
  // One change from typing 7 and one from clearing it; the first click added none.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace zelvo
