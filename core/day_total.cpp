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

DaySave SaveDayTotal(IniFile& diary, const SectionFormatRules& formats, const TDate& today,
                     const TDate& day, const std::function<int64_t(int32_t stored)>& total) {
  const Span span = DeriveSpan(today);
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
    // Before the month three back leaves, its days and those of the complete months
    // shown go into the history, in this same replacement of the file.
    if (KeepsHistory(file)) {
      for (int k = 4; k >= 2; --k) {  // oldest first, so that its keys run in date order
        KeepMonthInHistory(file, SectionOf(choice.Format, span.Years[k], span.Months[k]),
                           span.Years[k], span.Months[k]);
      }
    }
    file.EraseSection(SectionOf(choice.Format, span.Years[4], span.Months[4]));
    if (const std::optional<Plan> plan = ReadPlan(file)) {
      // A cycle lies within this month and the one before.
      std::map<TDate, int32_t> days;
      for (int k = 1; k <= 2; ++k) {
        const std::string month = SectionOf(choice.Format, span.Years[k], span.Months[k]);
        for (const auto& [d, minutes] :
             MinutesOfMonth(file, month, span.Years[k], span.Months[k])) {
          days[TDate{span.Years[k], span.Months[k], d}] = minutes;
        }
      }
      save.Cycle = FiguresOf(*plan, today, [&](const TDate& date) -> int64_t {
        const auto it = days.find(date);
        return it == days.end() ? 0 : it->second;
      });
      save.Warning = WarnOnce(file, *save.Cycle);
    }
  });
  return save;
}

}  // namespace zelvo
