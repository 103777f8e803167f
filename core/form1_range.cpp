/*
 * Keeps the selected range of days and the figures shown for it. Days of the three months share
 * one scale, the day plus its month's offset. A selection moves RangeStart or RangeEnd;
 * Recalculate then writes today's cell, renumbers row 2 and sums the range from the cells, and
 * UpdateForecast scales that sum.
 */
#include <stdexcept>

#include "core/cell_value.h"
#include "core/form1.h"

namespace zelvo {
namespace {

// One past the longest month, so it is no day's column.
constexpr int kParkingColumn = 32;

// 64-bit range total times a 32-bit day count can exceed 64 bits.
__extension__ typedef __int128 Int128;

std::string DecimalText(Int128 value) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  std::string digits;
  while (value != 0) {
    const int digit = static_cast<int>(value % 10);
    // A negative value leaves negative remainders; turning each digit avoids negating the whole,
    // which would overflow for the lowest Int128.
    digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
    value /= 10;
  }
  return negative ? "-" + digits : digits;
}

}  // namespace

void TForm1::Recalculate() {
  const int64_t today = int64_t{controls_.SpinEdit1.Value()} + TodayBase;
  // Must precede the loop, which sums the cells and so picks up the minutes entered.
  MonthGrids[1]->SetCell(Days[1], 1, std::to_string(today));
  RangeTotal = 0;
  int16_t n = 0;
  for (int i = 3; i >= 1; --i) {
    StringGrid& grid = *MonthGrids[i];
    for (int d = 1; d <= Days[i]; ++d) {
      const int s = d + Offsets[i];
      if (s < RangeStart || s > RangeEnd) {
        grid.SetCell(d, 2, "");
      } else {
        RangeTotal += CellInteger(grid.Cell(d, 1));
        ++n;
        grid.SetCell(d, 2, std::to_string(n));
      }
    }
    // Park the current cell just outside the visible columns, then scroll back, so no
    // day cell shows as current. The select event this raises is ignored below.
    grid.SetCol(kParkingColumn);
    grid.SetLeftCol(1);
  }
  controls_.Label2.SetCaption(std::to_string(RangeTotal));
  UpdateForecast();
}

void TForm1::UpdateForecast() {
  // Multiplied before dividing, to lose less to truncation: 100 minutes over 31 days, forecast for
  // 31, gives 100, not 3 * 31 = 93.
  const Int128 product = Int128{controls_.SpinEdit2.Value()} * RangeTotal;
  const int days = RangeEnd - RangeStart + 1;
  controls_.Label3.SetCaption(DecimalText(product / days));
}

void TForm1::gd1SelectCell(StringGrid& Sender, int ACol, int ARow, bool& /*CanSelect*/) {
  const int t = Sender.Tag();
  if (t < 1 || t > 3) throw std::logic_error("month grid tag out of range");
  // Column 32 is past any month's end, so the event raised by parking stops here instead of
  // entering Recalculate again.
  if (ACol > Days[t]) return;
  if (ARow == 2) {
    const int s = Offsets[t] + ACol;
    // A start beyond the end is ignored, which keeps the day count that UpdateForecast divides by
    // above 0.
    if (s <= RangeEnd) RangeStart = static_cast<int16_t>(s);
  } else {
    RangeEnd = static_cast<int16_t>(Offsets[t] + ACol);
    RangeStart = static_cast<int16_t>(RangeEnd - 30);
    // With RangeEnd 10 the start would be -20; it becomes 1, a range of 10 days.
    if (RangeStart <= 1) RangeStart = 1;
  }
  Recalculate();
}

void TForm1::SpinEdit1Change() { Recalculate(); }

void TForm1::SpinEdit2Change() { UpdateForecast(); }

void TForm1::Button3Click() { controls_.SpinEdit1.SetValue(0); }

}  // namespace zelvo
