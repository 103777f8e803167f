#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/date.h"
#include "core/ini_file.h"

// The diary's history: the days of the months that have left the window, kept in
// sections of their own, one a year, [Zelvo history 2026], with a key a day,
// 2026-09-05=12. Every save copies the days of the complete months it shows, and of the
// one it erases, into them, so that no month is lost when it leaves the window, by this
// program's save or by the Windows program's.
namespace zelvo {

std::string HistorySectionOf(int year);
std::string HistoryKeyOf(const TDate& day);
// The day a history key names, if it is one of that year's.
std::optional<TDate> DayOfHistoryKey(std::string_view key, int year);
// The year a history section is of, if it is one.
std::optional<int> YearOfHistorySection(std::string_view section);

// Whether the diary keeps its history: on unless its settings say "history=off".
bool KeepsHistory(IniFile& diary);
// Turns the history on or off in the diary's settings.
void SetKeepsHistory(IniFile& diary, bool keep);

// Copies the days of the month from its section into the history, inside an update.
// A day without a value or with 0 is not copied, but a 0 over a day the history holds
// is, so that a correction to 0 outlives the month's section.
void KeepMonthInHistory(IniFile& diary, const std::string& section, int year, int month);

}  // namespace zelvo
