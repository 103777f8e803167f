#pragma once

#include "core/spin_rules.h"

namespace zelvo {

// The application's title: the task bar's, and its error boxes' and notifications'.
inline constexpr char kApplicationTitle[] = "Zelvanor Call";

// An entry that is no number counts as no minutes, never as MinValue: otherwise
// clearing the field would take 99 minutes off today's total.
inline constexpr SpinRules kSpinEdit1Rules{-99, 99, 0};
inline constexpr int kSpinEdit1Value = 0;
// An empty day count reads as MinValue, one day: the forecast is the daily average.
inline constexpr SpinRules kSpinEdit2Rules{1, 99, 1};
inline constexpr int kSpinEdit2Value = 31;

}  // namespace zelvo
