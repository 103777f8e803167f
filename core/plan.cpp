/*
 * Keeps a calling plan in one section of the diary and works out how the current billing cycle
 * stands against it. DiaryCycleFigures reads the plan, loads two months of minutes into a map and
 * gives FiguresOf a lookup on it; FiguresOf takes the cycle from CycleOf and adds up its days to
 * today. WarnOnce holds those figures against the thresholds recorded in the plan's section, and
 * PlanWarningText puts its answer into words.
 */
#include "core/plan.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "core/calendar.h"
#include "core/diary_days.h"
#include "core/diary_names.h"
#include "core/history.h"
#include "core/ini_integer.h"
#include "core/span.h"

namespace zelvo {
namespace {

constexpr char kAllowanceKey[] = "allowance";
constexpr char kCycleStartKey[] = "cycle-start";
// The cycle the warnings were given for, by its first day, and the thresholds crossed.
constexpr char kWarnedCycleKey[] = "warned-cycle";
constexpr char kWarnedKey[] = "warned";

// These words are stored in the diary: with one changed, a threshold recorded under the old word
// would count as new and be warned of again.
constexpr const char* kThresholds[] = {"", "pace", "80", "100"};  // by PlanWarning

bool InRange(const Plan& plan) {
  return plan.Allowance > 0 && plan.CycleStart >= 1 && plan.CycleStart <= 31;
}

std::optional<int32_t> IntegerAt(IniFile& diary, const char* key) {
  const std::optional<std::string> text = diary.ReadString(kPlanSection, key);
  return text ? ParseIniInteger(*text) : std::nullopt;
}

// The day a cycle starts in a month: its start day, or the month's last.
TDate StartIn(int year, int month, int cycle_start) {
  // With a start day of 31, February 2023 has length 28 and gives the 28th, while March gives the
  // 31st.
  const int length = MonthLength(static_cast<uint16_t>(month), static_cast<uint16_t>(year));
  return TDate{year, month, cycle_start < length ? cycle_start : length};
}

TDate MonthAfter(const TDate& date) {
  return date.Month == 12 ? TDate{date.Year + 1, 1, 1} : TDate{date.Year, date.Month + 1, 1};
}

TDate MonthBefore(const TDate& date) {
  return date.Month == 1 ? TDate{date.Year - 1, 12, 1} : TDate{date.Year, date.Month - 1, 1};
}

// Empty items are dropped, so an empty list gives an empty set and "pace,,80" gives two items.
std::set<std::string> Split(const std::string& list) {
  std::set<std::string> items;
  for (size_t at = 0; at <= list.size();) {
    const size_t comma = list.find(',', at);
    const size_t end = comma == std::string::npos ? list.size() : comma;
    if (end > at) items.insert(list.substr(at, end - at));
    at = end + 1;
  }
  return items;
}

}  // namespace

std::optional<Plan> ReadPlan(IniFile& diary) {
  const std::optional<int32_t> allowance = IntegerAt(diary, kAllowanceKey);
  const std::optional<int32_t> start = IntegerAt(diary, kCycleStartKey);
  if (!allowance || !start) return std::nullopt;
  const Plan plan{*allowance, *start};
  if (!InRange(plan)) return std::nullopt;
  return plan;
}

void WritePlan(IniFile& diary, const Plan& plan) {
  if (!InRange(plan)) throw std::invalid_argument("no plan's allowance or cycle start");
  // The warned keys stay as they are, so a new allowance within the same cycle does not bring back
  // warnings already given.
  diary.WriteInteger(kPlanSection, kAllowanceKey, plan.Allowance);
  diary.WriteInteger(kPlanSection, kCycleStartKey, plan.CycleStart);
}

// The record of warnings lies in the same section and goes with the plan.
void ClearPlan(IniFile& diary) { diary.EraseSection(kPlanSection); }

BillingCycle CycleOf(int cycle_start, const TDate& today) {
  TDate first = StartIn(today.Year, today.Month, cycle_start);
  // Before this month's start day the cycle is still last month's. For start day 31 and today 1
  // March 2023, first moves from 31 March to 28 February; the next start is 31 March, so last is
  // 30 March and the cycle has 31 days.
  if (today < first) {
    const TDate before = MonthBefore(today);
    first = StartIn(before.Year, before.Month, cycle_start);
  }
  const TDate next = MonthAfter(first);
  const TDate last = DaysAfter(StartIn(next.Year, next.Month, cycle_start), -1);
  return BillingCycle{first, last, static_cast<int>(DaysBetween(first, last) + 1)};
}

CycleFigures FiguresOf(const Plan& plan, const TDate& today,
                       const std::function<int64_t(const TDate&)>& minutes_of) {
  CycleFigures figures;
  figures.Cycle = CycleOf(plan.CycleStart, today);
  // Both ends count, and the cycle never starts after today, so this is at least 1 and can divide
  // below.
  figures.DaysGone = static_cast<int>(DaysBetween(figures.Cycle.First, today) + 1);
  figures.Allowance = plan.Allowance;
  for (TDate day = figures.Cycle.First; day <= today; day = DaysAfter(day, 1)) {
    figures.Used += minutes_of(day);
  }
  figures.Left = plan.Allowance - figures.Used;
  // Rounded down. With 100 minutes used by day 10 of 30, the pace is 300; against an allowance of
  // 200, 3000 > 2000 and 1000 > 200, so the use is ahead of pace.
  figures.Pace = figures.Used * figures.Cycle.Days / figures.DaysGone;
  // used / allowance > days gone / days, in whole numbers.
  figures.AheadOfPace =
      figures.Used * figures.Cycle.Days > int64_t{figures.DaysGone} * plan.Allowance &&
      figures.Used * 10 > plan.Allowance;
  figures.Over = figures.Used > plan.Allowance;
  return figures;
}

std::optional<CycleFigures> DiaryCycleFigures(IniFile& diary, const ShortDateFormat& format,
                                              const TDate& today) {
  const std::optional<Plan> plan = ReadPlan(diary);
  if (!plan) return std::nullopt;
  // A cycle lies within this month and the one before: each month's section read once.
  std::map<TDate, int32_t> days;
  for (const TDate& month : {TDate{today.Year, today.Month, 1}, MonthBefore(today)}) {
    const std::string section = SectionOf(format, month.Year, month.Month);
    for (const auto& [d, minutes] : MinutesOfMonth(diary, section, month.Year, month.Month)) {
      days[TDate{month.Year, month.Month, d}] = minutes;
    }
  }
  // A day without an entry in the map counts as 0 minutes.
  return FiguresOf(*plan, today, [&](const TDate& date) -> int64_t {
    const auto it = days.find(date);
    return it == days.end() ? 0 : it->second;
  });
}

PlanWarning WarnOnce(IniFile& diary, const CycleFigures& figures) {
  const std::string cycle = HistoryKeyOf(figures.Cycle.First);
  std::set<std::string> warned;
  // A record of another cycle, or none, leaves the set empty, so each threshold can be warned of
  // afresh.
  if (diary.ReadString(kPlanSection, kWarnedCycleKey) == cycle) {
    warned = Split(diary.ReadString(kPlanSection, kWarnedKey).value_or(""));
  }
  // In the order of PlanWarning and kThresholds, which the loop index ties together. The 80% test
  // stays in whole numbers: of 1000 minutes, 800 is not past it and 801 is.
  const bool crossed[] = {false, figures.AheadOfPace,
                          figures.Used * 10 > int64_t{figures.Allowance} * 8, figures.Over};
  PlanWarning warning = PlanWarning::kNone;
  std::string list;
  for (int w = 1; w <= 3; ++w) {
    // A threshold once recorded stays in the list even when the figures fall back below it. The
    // last new one wins: with "pace" recorded and a jump past 100%, the list becomes "pace,80,100"
    // and only kPast100 is returned, so 80% is not warned of later.
    if (!crossed[w] && warned.count(kThresholds[w]) == 0) continue;
    if (warned.count(kThresholds[w]) == 0) warning = static_cast<PlanWarning>(w);
    list += (list.empty() ? "" : ",") + std::string(kThresholds[w]);
  }
  // The list has grown only if there is a warning. Both keys are written together, because the
  // list counts only for the cycle beside it.
  if (warning != PlanWarning::kNone) {
    diary.WriteString(kPlanSection, kWarnedCycleKey, cycle);
    diary.WriteString(kPlanSection, kWarnedKey, list);
  }
  return warning;
}

std::string PlanWarningText(PlanWarning warning, const CycleFigures& figures) {
  const std::string allowance = std::to_string(figures.Allowance);
  switch (warning) {
    case PlanWarning::kNone:
      return "";
    case PlanWarning::kAheadOfPace:
      return "このペースでは今回の請求期間の通話時間が上限を超えそうです（予想 " +
             std::to_string(figures.Pace) + " 分／上限 " + allowance + " 分）。";
    case PlanWarning::kPast80:
      return "今回の請求期間の通話時間が上限 " + allowance + " 分の 80% を超えました（残り " +
             std::to_string(figures.Left) + " 分）。";
    case PlanWarning::kPast100:
      // Left is negative here, so its sign is turned: 1030 minutes used of 1000 shows 30.
      return "今回の請求期間の通話時間が上限 " + allowance + " 分を超えました（" +
             std::to_string(-figures.Left) + " 分超過）。";
  }
  return "";
}

}  // namespace zelvo
