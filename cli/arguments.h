#pragma once

#include <QString>
#include <cstdint>
#include <utility>

#include "core/date.h"

// The values the commands take, read from their arguments. Each raises UsageError,
// naming the argument and saying what is wrong with it.
namespace zelvo::cli {

// A decimal integer with an optional sign, within what a day of the diary can hold
// (32 bits): a number beyond it is taken for a typo, not saved as the nearest.
int32_t MinutesArgument(const QString& text);

// A day as YYYY-MM-DD, with or without the zeros (2026-12-3), or one of the words today
// and yesterday, in English or in Japanese (今日, 昨日).
TDate DateArgument(const QString& text, const TDate& today);

// A day as DateArgument reads it that the window shows: in the three months, not after
// today.
TDate ShownDayArgument(const QString& text, const TDate& today);

// Raises UsageError unless day is one the window shows on today.
void CheckShownDay(const TDate& day, const TDate& today);
// Raises UsageError for a day after today, which no diary holds yet.
void CheckNotAfterToday(const TDate& day, const TDate& today);

// A month as YYYY-MM (or YYYY-M), not after today's: its year and month.
std::pair<int, int> MonthArgument(const QString& text, const TDate& today);

}  // namespace zelvo::cli
