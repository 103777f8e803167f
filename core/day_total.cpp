#include "core/day_total.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/diary_days.h"
#include "core/diary_names.h"
#include "core/history.h"
#include "core/span.h"

namespace zelvo {

int32_t ClampToFile(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

PlanCheck FinishSave(IniFile& file, const ShortDateFormat& format, const TDate& today) {
  const Span span = DeriveSpan(today);
  // Before the month three back leaves, its days and those of the complete months
  // shown go into the history, in this same replacement of the file.
  if (KeepsHistory(file)) {
    for (int k = 4; k >= 2; --k) {  // oldest first, so that its keys run in date order
      KeepMonthInHistory(file, SectionOf(format, span.Years[k], span.Months[k]), span.Years[k],
                         span.Months[k]);
    }
  }
  file.EraseSection(SectionOf(format, span.Years[4], span.Months[4]));
  PlanCheck check;
  const std::optional<Plan> plan = ReadPlan(file);
  if (!plan) return check;
  // A cycle lies within this month and the one before.
  std::map<TDate, int32_t> days;
  for (int k = 1; k <= 2; ++k) {
    const std::string month = SectionOf(format, span.Years[k], span.Months[k]);
    for (const auto& [d, minutes] : MinutesOfMonth(file, month, span.Years[k], span.Months[k])) {
      days[TDate{span.Years[k], span.Months[k], d}] = minutes;
    }
  }
  check.Cycle = FiguresOf(*plan, today, [&](const TDate& date) -> int64_t {
    const auto it = days.find(date);
    return it == days.end() ? 0 : it->second;
  });
  check.Warning = WarnOnce(file, *check.Cycle);
  return check;
}

DaySave SaveDayTotal(IniFile& diary, const SectionFormatRules& formats, const TDate& today,
                     const TDate& day, const std::function<int64_t(int32_t stored)>& total) {
  DaySave save;
  diary.Update([&](IniFile& file) {
    const SectionFormatChoice choice = ChooseSectionFormat(formats, file.SectionNames(), today);
    const std::string section = SectionOf(choice.Format, day.Year, day.Month);
    const std::string key = KeyOf(day.Day);
    save.Notes = choice.Notes;
    save.Notes.insert(save.Notes.end(), choice.Unread.begin(), choice.Unread.end());
    save.Stored = file.ReadInteger(section, key, 0);
    save.Saved = ClampToFile(total(save.Stored));
    file.WriteInteger(section, key, save.Saved);
    const PlanCheck check = FinishSave(file, choice.Format, today);
    save.Cycle = check.Cycle;
    save.Warning = check.Warning;
  });
  return save;
}

}  // namespace zelvo
