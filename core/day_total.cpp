/*
 * Works out where a day's minutes belong and stores a new total there. SaveDayTotal does it all
 * inside one Update callback: it chooses the format, finds the place, reads, writes, and then
 * calls FinishSave, which copies months into the history, drops the oldest section and checks the
 * plan. That order lets the copy and the plan's figures include the value just written.
 */
#include "core/day_total.h"

#include <algorithm>
#include <limits>

#include "core/diary_names.h"
#include "core/history.h"
#include "core/span.h"

namespace zelvo {

int32_t ClampToFile(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

DayPlace PlaceOfDay(IniFile& file, const TDate& day, const TDate& today,
                    const ShortDateFormat& format) {
  const Span span = DeriveSpan(today);
  const DayPlace month{SectionOf(format, day.Year, day.Month), KeyOf(day.Day)};
  // With today in May 2024, days from 1 February 2024 on go to their month's section; a day in
  // January does so only if its section already holds the key.
  if (day >= TDate{span.Years[4], span.Months[4], 1} || file.ReadString(month.Section, month.Key)) {
    return month;
  }
  return {HistorySectionOf(day.Year), HistoryKeyOf(day)};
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
  check.Cycle = DiaryCycleFigures(file, format, today);
  if (check.Cycle) check.Warning = WarnOnce(file, *check.Cycle);
  return check;
}

DaySave SaveDayTotal(IniFile& diary, const SectionFormatRules& formats, const TDate& today,
                     const TDate& day, const std::function<int64_t(int32_t stored)>& total) {
  DaySave save;
  diary.Update([&](IniFile& file) {
    const SectionFormatChoice choice = ChooseSectionFormat(formats, file.SectionNames(), today);
    const DayPlace place = PlaceOfDay(file, day, today, choice.Format);
    save.Notes = choice.Notes;
    save.Notes.insert(save.Notes.end(), choice.Unread.begin(), choice.Unread.end());
    save.Stored = file.ReadInteger(place.Section, place.Key, 0);
    // The sum may pass 32 bits: 2147483647 + 5 is stored as 2147483647.
    save.Saved = ClampToFile(total(save.Stored));
    file.WriteInteger(place.Section, place.Key, save.Saved);
    // Fills only the PlanCheck part of save; the fields set above stay.
    static_cast<PlanCheck&>(save) = FinishSave(file, choice.Format, today);
  });
  return save;
}

}  // namespace zelvo
