#include <memory>
#include <stdexcept>

#include "core/cell_value.h"
#include "core/day_total.h"
#include "core/diary_names.h"
#include "core/form1.h"

namespace zelvo {

TForm1::TForm1(TForm1Controls controls, TForm1Services services)
    : controls_(controls), services_(std::move(services)) {}

void TForm1::DeriveSpan() {
  static_cast<Span&>(*this) = zelvo::DeriveSpan(services_.Today.Today());
}

void TForm1::Tell(const std::vector<std::string>& notes) {
  for (const std::string& note : notes) {
    if (Told.insert(note).second) services_.Note(note);
  }
}

void TForm1::FormCreate() {
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "gd" + std::to_string(i);
    MonthGrids[i] = dynamic_cast<StringGrid*>(controls_.Self.FindComponent(name));
    if (MonthGrids[i] == nullptr) throw std::logic_error("no string grid named " + name);
  }
  DeriveSpan();
  std::exception_ptr unreadable;
  {
    // The accessor is released when this block ends, by an error or not. Its one read
    // serves the choice of the sections' format and every day's look-up.
    const std::unique_ptr<IniFile> diary = services_.Diary.Open(services_.DiaryPath);
    try {
      const SectionFormatChoice formats = ChooseSectionFormat(
          services_.DateFormats, diary->SectionNames(), TDate{Years[1], Months[1], Days[1]});
      Tell(formats.Notes);
      Tell(formats.Unread);
      LoadMonthGrids(diary.get(), formats.Format);
      plan_ = ReadPlan(*diary);
    } catch (const DiaryReadError&) {
      // Raised once the window is complete, showing every day as 0: a save still adds
      // to what the file then holds, so nothing stored is lost.
      unreadable = std::current_exception();
      LoadMonthGrids(nullptr, {});
    }
  }
  TodayBase = static_cast<int32_t>(CellInteger(MonthGrids[1]->Cell(Days[1], 1)));
  RangeEnd = static_cast<int16_t>(Offsets[1] + Days[1]);
  RangeStart = static_cast<int16_t>(RangeEnd - 30);
  Recalculate();
  if (unreadable) std::rethrow_exception(unreadable);
}

// Without a diary, every day reads as 0.
void TForm1::LoadMonthGrids(IniFile* diary, const ShortDateFormat& format) {
  for (int i = 1; i <= 3; ++i) {
    StringGrid& grid = *MonthGrids[i];
    grid.SetColWidth(0, 33);
    grid.SetCell(0, 0, std::to_string(Months[i]) + "月");
    grid.SetCell(0, 1, "時間");
    grid.SetCell(0, 2, "選択");
    const std::string section = SectionOf(format, Years[i], Months[i]);
    for (int d = 1; d <= Days[i]; ++d) {
      grid.SetCell(d, 0, std::to_string(d));
      const int32_t minutes = diary ? diary->ReadInteger(section, KeyOf(d), 0) : 0;
      grid.SetCell(d, 1, std::to_string(minutes));
    }
  }
}

void TForm1::Button1Click() {
  // Saved before the window goes: should the save fail, the window stays as it was.
  SaveToday();
  controls_.Self.Close();
}

void TForm1::Button2Click() { controls_.Self.Close(); }

// OK has saved already; any other way out saves nothing.
void TForm1::FormDestroy() {}

void TForm1::SaveToday() {
  const std::unique_ptr<IniFile> diary = services_.Diary.Open(services_.DiaryPath);
  // The minutes entered in this run go onto today's value as the file holds it now, not
  // as it was read at start-up: another window may have saved into it meanwhile.
  const int64_t entered = CellInteger(MonthGrids[1]->Cell(Days[1], 1)) - TodayBase;
  const TDate today{Years[1], Months[1], Days[1]};
  const DaySave saved = SaveDayTotal(*diary, services_.DateFormats, today, today,
                                     [entered](int32_t stored) { return stored + entered; });
  Tell(saved.Notes);
  if (saved.Warning != PlanWarning::kNone) {
    services_.PlanWarned(PlanWarningText(saved.Warning, *saved.Cycle));
  }
}

}  // namespace zelvo
