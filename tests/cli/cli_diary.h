#pragma once

#include <string>

#include "core/date.h"

namespace zelvo::testing {

// The diary most command tests start from, on 18 December 2026. Every save changes it:
// September, three months back, is there to be erased.
inline constexpr TDate kToday{2026, 12, 18};
inline constexpr char kDiary[] =
    "[2026/09/01]\r\n05=9\r\n"
    "[2026/10/01]\r\n10=100\r\n"
    "[2026/11/01]\r\n30=7\r\n"
    "[2026/12/01]\r\n01=1\r\n18=20\r\n";
// kDiary after a save: September erased, and kept with October and November in the
// history.
inline constexpr char kSaved[] =
    "[2026/10/01]\r\n10=100\r\n"
    "[2026/11/01]\r\n30=7\r\n"
    "[2026/12/01]\r\n01=1\r\n18=20\r\n"
    "[Zelvo history 2026]\r\n2026-09-05=9\r\n2026-10-10=100\r\n2026-11-30=7\r\n";

// text with its first from replaced by to; from must be there.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

}  // namespace zelvo::testing
