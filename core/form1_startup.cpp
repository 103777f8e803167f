#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "core/cell_value.h"
#include "core/form1.h"

namespace zelvo {

TForm1::TForm1(TForm1Controls controls, TForm1Services services)
    : controls_(controls), services_(std::move(services)) {}

std::string TForm1::SectionOf(uint16_t Year, uint16_t Month) const {
  return FormatShortDate(services_.DateFormat, TDate{Year, Month, 1});
}

// The day as exactly two digits: the second and third characters of day + 100.
std::string TForm1::KeyOf(int day) { return std::to_string(day + 100).substr(1, 2); }

void TForm1::FormCreate() {
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "gd" + std::to_string(i);
    MonthGrids[i] = dynamic_cast<StringGrid*>(controls_.Self.FindComponent(name));
    if (MonthGrids[i] == nullptr) throw std::logic_error("no string grid named " + name);
  }
  DeriveSpan();
  {
    // The accessor is released when this block ends, by an error or not.
    const std::unique_ptr<IniFile> diary = services_.Diary.Open(services_.DiaryPath);
    for (int i = 1; i <= 3; ++i) {
      StringGrid& grid = *MonthGrids[i];
      grid.SetColWidth(0, 33);
      grid.SetCell(0, 0, std::to_string(Months[i]) + "月");
      grid.SetCell(0, 1, "時間");
      grid.SetCell(0, 2, "選択");
      const std::string section = SectionOf(Years[i], Months[i]);
      for (int d = 1; d <= Days[i]; ++d) {
        grid.SetCell(d, 0, std::to_string(d));
        grid.SetCell(d, 1, std::to_string(diary->ReadInteger(section, KeyOf(d), 0)));
      }
    }
  }
  TodayBase = static_cast<int32_t>(CellInteger(MonthGrids[1]->Cell(Days[1], 1)));
  RangeEnd = static_cast<int16_t>(Offsets[1] + Days[1]);
  RangeStart = static_cast<int16_t>(RangeEnd - 30);
  Recalculate();
}

void TForm1::Button1Click() {
  SaveOnClose = true;
  controls_.Self.Close();
}

void TForm1::Button2Click() { controls_.Self.Close(); }

void TForm1::FormDestroy() {
  if (!SaveOnClose) return;
  const std::unique_ptr<IniFile> diary = services_.Diary.Open(services_.DiaryPath);
  // Today's cell may hold more than the file can: store the nearest value it can hold.
  const int64_t shown = CellInteger(MonthGrids[1]->Cell(Days[1], 1));
  const auto v = static_cast<int32_t>(std::clamp<int64_t>(
      shown, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  diary->WriteInteger(SectionOf(Years[1], Months[1]), KeyOf(Days[1]), v);
  diary->EraseSection(SectionOf(Years[4], Months[4]));
}

}  // namespace zelvo
