#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ini_file.h"

namespace zelvo {

// The nearest value a diary file can hold.
int32_t ClampToFile(int64_t value);

// Saves one day's total and erases the month that has left the span, as one replacement
// of the diary file. total() is handed the day's value as the file holds it at that
// moment, so that minutes saved meanwhile by another window or program are kept; its
// result is stored clamped to what the file can hold.
void SaveDayTotal(IniFile& diary, const std::string& section, const std::string& key,
                  const std::function<int64_t(int32_t stored)>& total,
                  const std::string& leaving_section);

}  // namespace zelvo
