/*
 * Builds and parses the names of the diary's yearly history sections and day keys, and copies a
 * month's minutes into them. KeepMonthInHistory loads the year's stored days into a map, compares
 * the month section's minutes with it, and writes just the differences in one call. It does not
 * consult the on/off setting, so that check is left to its caller.
 */
#include "core/history.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/diary_days.h"
#include "core/diary_names.h"
#include "core/ini_integer.h"
#include "core/own_sections.h"
#include "core/profile_names.h"
#include "core/span.h"

namespace zelvo {
namespace {

constexpr std::string_view kHistoryPrefix = "Zelvo history ";
constexpr char kHistoryKey[] = "history";

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Needs digits only, which both callers check with AllDigits first; they pass at most four, so int
// cannot overflow.
int Number(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The integers of a section's keys, by key; a value that is no integer is none.
std::map<std::string, int32_t> IntegersOf(IniFile& diary, const std::string& section) {
  std::map<std::string, int32_t> integers;
  for (const auto& [key, value] : diary.ReadSectionValues(section)) {
    if (const std::optional<int32_t> number = ParseIniInteger(value)) {
      integers.emplace(FoldedName(key), *number);
    }
  }
  return integers;
}

}  // namespace

std::string HistorySectionOf(int year) {
  return std::string(kHistoryPrefix) + std::to_string(year);
}

std::string HistoryKeyOf(const TDate& day) {
  char key[16];
  std::snprintf(key, sizeof key, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
  return key;
}

std::optional<TDate> DayOfHistoryKey(std::string_view key, int year) {
  // The length is tested first, so the indexing and the substr calls below stay inside the key.
  if (key.size() != 10 || key[4] != '-' || key[7] != '-') return std::nullopt;
  const std::string_view y = key.substr(0, 4), m = key.substr(5, 2), d = key.substr(8, 2);
  if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d) || Number(y) != year) return std::nullopt;
  const int month = Number(m), day = Number(d);
  // The month is proved valid before MonthLength is asked for it; 2026-02-29 fails here, as that
  // February has 28 days.
  if (month < 1 || month > 12 || day < 1 ||
      day > MonthLength(static_cast<uint16_t>(month), static_cast<uint16_t>(year))) {
    return std::nullopt;
  }
  return TDate{year, month, day};
}

std::optional<int> YearOfHistorySection(std::string_view section) {
  // substr throws when its start lies past the end, so min caps it; a shorter name leaves an empty
  // year, which is refused below.
  const std::string_view year = section.substr(std::min(section.size(), kHistoryPrefix.size()));
  if (!SameName(section.substr(0, kHistoryPrefix.size()), kHistoryPrefix) || year.size() != 4 ||
      !AllDigits(year) || Number(year) < 1) {
    return std::nullopt;
  }
  return Number(year);
}

bool KeepsHistory(IniFile& diary) {
  const std::optional<std::string> setting = diary.ReadString(kSettingsSection, kHistoryKey);
  return !setting || !SameName(*setting, "off");
}

void SetKeepsHistory(IniFile& diary, bool keep) {
  diary.WriteString(kSettingsSection, kHistoryKey, keep ? "on" : "off");
}

void KeepMonthInHistory(IniFile& diary, const std::string& section, int year, int month) {
  // Each section is read once and the changed days written at once: the diary is scanned
  // for every read or write of a key.
  const std::string history = HistorySectionOf(year);
  const std::map<std::string, int32_t> kept = IntegersOf(diary, history);
  KeyValues changed;
  for (const auto& [d, minutes] : MinutesOfMonth(diary, section, year, month)) {
    std::string key = HistoryKeyOf({year, month, d});
    const auto there = kept.find(key);
    // With 12 stored, a 12 writes nothing and a 0 writes 0. Stored text that is no integer is not
    // in the map, so its day counts as absent.
    if (there == kept.end() ? minutes == 0 : there->second == minutes) continue;
    changed.emplace_back(std::move(key), std::to_string(minutes));
  }
  if (!changed.empty()) diary.WriteStrings(history, changed);
}

}  // namespace zelvo
