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

// What a save found and left.
struct DaySave {
  int32_t Stored = 0;                        // the day's value before
  int32_t Saved = 0;                         // and after
  std::vector<std::string> Notes;            // from the choice of the sections' format
  std::optional<CycleFigures> Cycle;         // with a plan in the diary: its cycle as saved
  PlanWarning Warning = PlanWarning::kNone;  // to be given once the save is done
};

// Saves one day's total and erases the month that has left the span of today, as one
// replacement of the diary file, which also copies the days of that month and of the
// two complete months shown into the history (history.h) unless the diary's settings
// turn it off, and, with a plan in the diary, records what the save is to warn of
// (plan.h). The months are named in the format the diary's
// sections choose at that moment (ChooseSectionFormat), so that the save lands in the
// sections every reader of the diary looks at. total() is handed the day's value as the
// file holds it then, so that minutes saved meanwhile by another window or program are
// kept; its result is stored clamped to what the file can hold.
DaySave SaveDayTotal(IniFile& diary, const SectionFormatRules& formats, const TDate& today,
                     const TDate& day, const std::function<int64_t(int32_t stored)>& total);

}  // namespace zelvo
