#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/controls.h"
#include "core/date.h"
#include "core/ini_file.h"
#include "core/short_date.h"

namespace zelvo {

// The controls the form's handlers read and write directly; the month grids are
// found by name at start-up.
struct TForm1Controls {
  Form& Self;
  SpinEdit& SpinEdit1;  // minutes added in this run
  SpinEdit& SpinEdit2;  // days to forecast over
  Label& Label2;        // range total
  Label& Label3;        // forecast
};

// What the form needs of the system around it.
struct TForm1Services {
  const Clock& Today;
  ShortDateFormat DateFormat;  // names the diary's month sections
  std::string DiaryPath;       // full path of Zelvo.ini
  IniFileOpener& Diary;
};

// The state and handlers of the main window, without any windowing system.
//
// The span covers the current month up to today and the two whole months before it;
// a fourth month is tracked only so that its diary section can be erased on save.
// Arrays are indexed from 1: index 1 is the current month, each further index one
// month earlier.
class TForm1 {
 public:
  TForm1(TForm1Controls controls, TForm1Services services);

  void FormCreate();
  void FormDestroy();
  void Button1Click();  // OK
  void Button2Click();  // Cansel
  void Button3Click();  // ｾﾞﾛｸﾘｱ
  void SpinEdit1Change();
  void SpinEdit2Change();
  // Shared by gd1, gd2 and gd3, told apart by their Tag.
  void gd1SelectCell(StringGrid& Sender, int ACol, int ARow, bool& CanSelect);

 private:
  friend struct TForm1Peek;  // tests read the private state through it

  void DeriveSpan();
  static uint16_t MonthLength(uint16_t Month, uint16_t Year);
  std::string SectionOf(uint16_t Year, uint16_t Month) const;
  static std::string KeyOf(int day);
  void Recalculate();
  void UpdateForecast();

  TForm1Controls controls_;
  TForm1Services services_;

  std::array<StringGrid*, 4> MonthGrids{};
  std::array<uint16_t, 5> Years{};
  std::array<uint16_t, 5> Months{};
  std::array<uint16_t, 5> Days{};
  std::array<int16_t, 4> Offsets{};
  int16_t RangeStart = 0;
  int16_t RangeEnd = 0;
  // 32 bits, as wide as the diary file's values: a narrower field would save a large
  // stored value back corrupted.
  int32_t TodayBase = 0;
  // Wide enough for a whole span of the largest day values the file can hold.
  int64_t RangeTotal = 0;
  bool SaveOnClose = false;
};

}  // namespace zelvo
