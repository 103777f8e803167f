#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/ini_file.h"
#include "core/plan.h"
#include "core/section_format_choice.h"

namespace zelvo {

// The nearest value a diary file can hold.
int32_t ClampToFile(int64_t value);

// Where a day's minutes are kept, so that a save changes what every reader reads: its
// month's section while the window shows the month or while a save is yet to copy it
// into the history (the month three back), and in any month whose section holds the day;
// else the history (history.h).
struct DayPlace {
  std::string Section;
  std::string Key;
};
DayPlace PlaceOfDay(IniFile& file, const TDate& day, const TDate& today,
                    const ShortDateFormat& format);

// A plan's cycle as a save leaves it, and the warning the save is to give.
struct PlanCheck {
  std::optional<CycleFigures> Cycle;         // with a plan in the diary
  PlanWarning Warning = PlanWarning::kNone;  // to be given once the save is done
};

// What every save does, inside its update, once its own change is made: the days of
// the month three back and of the two complete months shown go into the history
// (history.h) unless the diary's settings turn it off, that month's section goes, and
// with a plan in the diary, what the save is to warn of is found and recorded (plan.h).
PlanCheck FinishSave(IniFile& file, const ShortDateFormat& format, const TDate& today);

// What a save found and left, with the plan's cycle as it left it (PlanCheck).
struct DaySave : PlanCheck {
  int32_t Stored = 0;              // the day's value before
  int32_t Saved = 0;               // and after
  std::vector<std::string> Notes;  // from the choice of the sections' format
};

// Saves one day's total, where PlaceOfDay keeps it, and then finishes the save
// (FinishSave), as one replacement of the diary file. The months are named in the format the
// diary's sections choose at that moment (ChooseSectionFormat), so that the save lands in the
// sections every reader of the diary looks at. total() is handed the day's value as the file holds
// it then, so that minutes saved meanwhile by another window or program are kept; its result is
// stored clamped to what the file can hold.
DaySave SaveDayTotal(IniFile& diary, const SectionFormatRules& formats, const TDate& today,
                     const TDate& day, const std::function<int64_t(int32_t stored)>& total);

}  // namespace zelvo
