/*
 * Merges outside calls or whole days into the diary: each import first sorts its input into a
 * report, then writes the days the report accepted. ImportCalls adds to the minutes already
 * stored, so it relies on recorded identities to avoid counting twice; ImportDays fills only days
 * without minutes and needs no identities. Both take each day's section and key from PlaceOfDay,
 * and dry_run skips just the writes, leaving the report complete.
 */
#include "core/imports.h"

#include <set>

#include "core/day_total.h"
#include "core/history.h"
#include "core/profile_names.h"
#include "core/span.h"

namespace zelvo {
namespace {

// Where an import puts its days, as the diary stands before it.
struct Destination {
  Destination(IniFile& diary, const SectionFormatChoice& choice, const TDate& today)
      : choice(choice), history(KeepsHistory(diary)) {
    const Span span = DeriveSpan(today);
    first_shown = TDate{span.Years[3], span.Months[3], 1};
  }
  // Older than the shown months with the history off: nowhere to go.
  bool BeforeTheWindow(const TDate& day) const { return day < first_shown && !history; }

  // A reference, so the caller's choice must outlive this object.
  const SectionFormatChoice& choice;
  bool history;
  TDate first_shown;
};

}  // namespace

// Adding 59 before the division rounds up: 60 seconds give 119 / 60 = 1 minute, 61 give 120 / 60 =
// 2.
int64_t MinutesOf(const Call& call) { return call.Seconds <= 0 ? 0 : (call.Seconds + 59) / 60; }

std::string IdentityOf(const Call& call) {
  return call.Source + ":" + std::to_string(call.Start) + ":" + std::to_string(call.Seconds);
}

ImportReport ImportCalls(IniFile& diary, const std::vector<Call>& calls,
                         const SectionFormatChoice& choice, const TDate& today,
                         const std::function<TDate(int64_t seconds)>& local_day, bool dry_run) {
  const Destination to(diary, choice, today);
  std::set<std::string> imported;  // folded, as the diary matches its keys
  for (const auto& [key, value] : diary.ReadSectionValues(kImportsSection)) {
    imported.insert(FoldedName(key));
  }
  ImportReport report;
  std::vector<std::pair<std::string, TDate>> counted;
  for (const Call& call : calls) {
    if (call.Seconds <= 0) {
      ++report.NotConnected;
      continue;
    }
    const std::string identity = IdentityOf(call);
    // The insert both tests and marks the call, so a repeat within this same list is caught too.
    // Calls turned away further down are marked only in memory; their identities are not written,
    // and a later import can still count them.
    if (!imported.insert(FoldedName(identity)).second) {
      ++report.AlreadyImported;
      continue;
    }
    const TDate day = local_day(call.Start);
    if (day > today) {
      report.AfterToday.push_back(call);
      continue;
    }
    if (to.BeforeTheWindow(day)) {
      report.BeforeTheWindow.push_back(call);
      continue;
    }
    ++report.Calls;
    report.Minutes += MinutesOf(call);
    // Rounding is per call, not per day: two calls of 61 seconds add 4 minutes, though 122 seconds
    // together would make 3.
    report.Days[day] += MinutesOf(call);
    counted.emplace_back(identity, day);
  }
  for (const auto& [day, minutes] : report.Days) {
    const DayPlace place = PlaceOfDay(diary, day, today, to.choice.Format);
    const int32_t stored = diary.ReadInteger(place.Section, place.Key, 0);
    if (stored != 0) report.DaysThatHeldMinutes.push_back(day);
    // The sum is formed in 64 bits, before ClampToFile narrows it.
    if (!dry_run) diary.WriteInteger(place.Section, place.Key, ClampToFile(stored + minutes));
  }
  if (!dry_run) {
    KeyValues identities;
    for (const auto& [identity, day] : counted)
      identities.emplace_back(identity, HistoryKeyOf(day));
    diary.WriteStrings(kImportsSection, identities);
  }
  return report;
}

DaysReport ImportDays(IniFile& diary, const std::vector<DiaryDay>& days,
                      const SectionFormatChoice& choice, const TDate& today, bool dry_run) {
  const Destination to(diary, choice, today);
  std::map<TDate, int32_t> held;
  for (const DiaryDay& day : ReadDiaryDays(diary, to.choice, today).days) {
    if (day.minutes != 0) held[day.date] = day.minutes;
  }
  DaysReport report;
  for (const DiaryDay& day : days) {
    if (day.minutes == 0) continue;
    // This test comes before the date tests, so a future day that already has minutes is reported
    // as held, not as after today.
    if (const auto it = held.find(day.date); it != held.end()) {
      report.AlreadyHeld.push_back({day.date, it->second});
    } else if (day.date > today) {
      report.AfterToday.push_back(day.date);
    } else if (to.BeforeTheWindow(day.date)) {
      report.BeforeTheWindow.push_back(day.date);
    } else {
      report.Added[day.date] = day.minutes;
      held[day.date] = day.minutes;  // a day the file names twice counts once
    }
  }
  if (!dry_run) {
    for (const auto& [day, minutes] : report.Added) {
      const DayPlace place = PlaceOfDay(diary, day, today, to.choice.Format);
      // Overwriting is enough here, since days with minutes were kept out of Added.
      diary.WriteInteger(place.Section, place.Key, ClampToFile(minutes));
    }
  }
  return report;
}

}  // namespace zelvo
