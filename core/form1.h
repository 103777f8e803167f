#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/date.h"
#include "core/ini_file.h"
#include "core/plan.h"
#include "core/section_format_choice.h"
#include "core/short_date.h"
#include "core/span.h"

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
  SectionFormatRules DateFormats;  // name the diary's month sections
  std::string DiaryPath;           // full path of Zelvo.ini
  IniFileOpener& Diary;
  // Tells the user what is no failure but should be known, such as a section of the
  // diary that is not read.
  std::function<void(const std::string&)> Note = [](const std::string&) {};
  // Warns the user that a save took the plan's cycle past a threshold (plan.h), before
  // the window goes.
  std::function<void(const std::string& warning)> PlanWarned = [](const std::string&) {};
};

// The state and handlers of the main window, without any windowing system. The span's
// fields (span.h) are the form's own private fields.
class TForm1 : private Span {
 public:
  TForm1(TForm1Controls controls, TForm1Services services);

  void FormCreate();
  void FormDestroy();
  // OK: saves today's total, then closes. A failed save raises DiaryWriteError and
  // leaves the window as it was, the minutes still entered, so that OK can try again.
  void Button1Click();
  void Button2Click();  // Cansel
  void Button3Click();  // ｾﾞﾛｸﾘｱ
  void SpinEdit1Change();
  void SpinEdit2Change();
  // Shared by gd1, gd2 and gd3, told apart by their Tag.
  void gd1SelectCell(StringGrid& Sender, int ACol, int ARow, bool& CanSelect);

  // The figures of the plan's cycle as the window stands, the minutes entered in this
  // run counted, from the plan read at start-up; nullopt without one.
  std::optional<CycleFigures> CycleNow() const;
  // The plan was changed elsewhere in this run.
  void PlanChanged(const std::optional<Plan>& plan) { plan_ = plan; }

 private:
  friend struct TForm1Peek;  // tests read the private state through it

  void DeriveSpan();
  void LoadMonthGrids(IniFile* diary, const ShortDateFormat& format);
  void SaveToday();
  void Tell(const std::vector<std::string>& notes);
  void Recalculate();
  void UpdateForecast();

  TForm1Controls controls_;
  TForm1Services services_;

  std::array<StringGrid*, 4> MonthGrids{};
  int16_t RangeStart = 0;
  int16_t RangeEnd = 0;
  // 32 bits, as wide as the diary file's values: a narrower field would save a large
  // stored value back corrupted.
  int32_t TodayBase = 0;
  // Wide enough for a whole span of the largest day values the file can hold.
  int64_t RangeTotal = 0;
  std::set<std::string> Told;  // each note is given once a run
  std::optional<Plan> plan_;
};

}  // namespace zelvo
