#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/date.h"
#include "core/ini_file.h"
#include "core/short_date.h"

// A calling plan: so many minutes in each billing cycle, a cycle starting on the same
// day of every month. It lives in the diary, in its own section [Zelvo plan], so that it
// travels with the diary.
namespace zelvo {

struct Plan {
  int32_t Allowance = 0;  // minutes a cycle, more than 0
  int CycleStart = 1;     // 1 to 31; past a month's end, its last day
};

inline constexpr char kPlanSection[] = "Zelvo plan";

// The diary's plan; nullopt for none, or one whose allowance or start day is no number
// in range.
std::optional<Plan> ReadPlan(IniFile& diary);
// Both raise std::invalid_argument for values out of range, and change nothing then.
void WritePlan(IniFile& diary, const Plan& plan);
void ClearPlan(IniFile& diary);

struct BillingCycle {
  TDate First;
  TDate Last;
  int Days = 0;
};

// The cycle today lies in. It starts this month or the month before.
BillingCycle CycleOf(int cycle_start, const TDate& today);

struct CycleFigures {
  BillingCycle Cycle;
  int DaysGone = 0;  // of the cycle, up to and including today
  int32_t Allowance = 0;
  int64_t Used = 0;  // the minutes of the cycle's days up to today
  int64_t Left = 0;  // negative when over the allowance
  // The used minutes spread over the whole cycle at the same daily rate.
  int64_t Pace = 0;
  // Of the allowance, a larger share used than of the cycle gone by, and more than a
  // tenth used: a few minutes on the cycle's first day are no warning.
  bool AheadOfPace = false;
  bool Over = false;  // more used than allowed
};

// The figures of today's cycle; minutes_of gives a day's minutes.
CycleFigures FiguresOf(const Plan& plan, const TDate& today,
                       const std::function<int64_t(const TDate&)>& minutes_of);

// The figures of today's cycle of the diary's plan, from its months' sections in this
// format; nullopt without a plan.
std::optional<CycleFigures> DiaryCycleFigures(IniFile& diary, const ShortDateFormat& format,
                                              const TDate& today);

// What the user is warned of once a cycle: the highest of the thresholds a save has
// just crossed.
enum class PlanWarning { kNone, kAheadOfPace, kPast80, kPast100 };

// The warning a save that leaves these figures is to give, if any threshold is crossed
// that was not yet in this cycle; what is crossed is recorded in the diary, inside the
// save's update, so that no threshold is warned of twice in a cycle.
PlanWarning WarnOnce(IniFile& diary, const CycleFigures& figures);

// The warning in the window's own words, for the desktop's notification.
std::string PlanWarningText(PlanWarning warning, const CycleFigures& figures);

}  // namespace zelvo
