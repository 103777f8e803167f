/*
 * Reads an exported file of days line by line, with or without its heading, into dates and
 * minutes. DayOf works through a line from the left: Number and Take each cut what they matched
 * off the front, so whatever is left at the end is an error. The first bad line throws and no
 * partial list is returned. Days come back in the file's order, repeated ones included.
 */
#include "cli/call_logs/export_days.h"

#include <charconv>

#include "cli/call_logs/call_log.h"
#include "cli/call_logs/text_log.h"
#include "core/calendar.h"

namespace zelvo::cli {
namespace {

constexpr std::string_view kHeader = "date,minutes";

// A whole number of exactly width digits (any width when 0, with an optional "-") at
// the start of text, which it then leaves.
std::optional<int> Number(std::string_view& text, size_t width) {
  // std::from_chars takes as many digits as it finds, so "20261-" uses 5 characters and fails a
  // width of 4. A number too large for an int fails through error.
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const size_t used = static_cast<size_t>(end - text.data());
  if (error != std::errc() || used == 0 || (width != 0 && used != width)) return std::nullopt;
  text.remove_prefix(used);
  return value;
}

bool Take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

std::optional<DiaryDay> DayOf(std::string_view line) {
  const std::optional<int> year = Number(line, 4);
  if (!year || !Take(line, '-')) return std::nullopt;
  const std::optional<int> month = Number(line, 2);
  if (!month || !Take(line, '-')) return std::nullopt;
  const std::optional<int> day = Number(line, 2);
  if (!day || !Take(line, ',')) return std::nullopt;
  const std::optional<int> minutes = Number(line, 0);
  if (!minutes || !line.empty()) return std::nullopt;
  const TDate date{*year, *month, *day};
  // A day past its month's end does not survive the trip through its day number: 2026-02-30 would
  // come back as a day in March and is refused.
  if (date.Month < 1 || date.Month > 12 || date.Day < 1 ||
      DateOfDayNumber(DayNumber(date)) != date) {
    return std::nullopt;
  }
  return DiaryDay{date, *minutes};
}

}  // namespace

std::vector<DiaryDay> ReadExportDays(const std::string& path, Env& files) {
  const std::string text = ReadLogText(path, files);
  std::vector<DiaryDay> days;
  size_t line_number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    // Steps over the newline; after a last line without one, this passes the end of the text and
    // stops the loop.
    at = end + 1;
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    // Blank lines are counted too, so a heading is recognised only on the file's very first line;
    // further down it is refused as a bad day.
    if (line_number == 1 && line.substr(0, 4) == "date") {
      if (line != kHeader) {
        throw CallLogError(CallLogError::Why::kUnknownLayout, path,
                           "its first line is not \"" + std::string(kHeader) + "\"");
      }
      continue;
    }
    const std::optional<DiaryDay> day = DayOf(line);
    if (!day) {
      throw CallLogError(CallLogError::Why::kGarbled, path,
                         "line " + std::to_string(line_number) + " is no YYYY-MM-DD,MINUTES");
    }
    days.push_back(*day);
  }
  return days;
}

}  // namespace zelvo::cli
