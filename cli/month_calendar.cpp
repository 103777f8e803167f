/*
 * Lays a month out as text in cells of one common width. The day numbers and their minutes are
 * gathered in two parallel lists, which are written as a pair of lines and emptied each time a
 * week is full.
 */
#include "cli/month_calendar.h"

#include <algorithm>

#include "cli/cli_text.h"
#include "cli/iso_date.h"
#include "cli/terminal_columns.h"
#include "core/calendar.h"

namespace zelvo::cli {
namespace {

// The day of the week of a date: 1 for Monday to 7 for Sunday. Day 0, 1 January 1970,
// was a Thursday.
int DayOfWeek(const TDate& date) { return static_cast<int>((DayNumber(date) % 7 + 7 + 3) % 7) + 1; }

// Monday first, as DayOfWeek counts.
std::string DayName(int day_of_week) {
  const QString names[] = {CliText::tr("Mo"), CliText::tr("Tu"), CliText::tr("We"),
                           CliText::tr("Th"), CliText::tr("Fr"), CliText::tr("Sa"),
                           CliText::tr("Su")};
  return Fill(names[day_of_week - 1]);
}

std::string Line(const std::vector<std::string>& cells, size_t width) {
  std::string line;
  for (const std::string& cell : cells) line += RightAligned(cell, width);
  // A line of blanks only becomes empty: find_last_not_of gives npos, and npos + 1 is 0.
  line.erase(line.find_last_not_of(' ') + 1);
  return line + "\n";
}

}  // namespace

std::string MonthCalendar(const ShownMonth& month, int first_day_of_week) {
  size_t width = 3;
  for (const int64_t minutes : month.minutes) {
    // One column more than the digits keeps neighbours apart: 1440 makes the cells 5 wide.
    width = std::max(width, std::to_string(minutes).size() + 1);
  }
  std::string block =
      Fill(CliText::tr("%1 (%2): %3 minutes"),
           {month.label, MonthText(month.year, month.month), std::to_string(month.total)}) +
      "\n";
  std::vector<std::string> names;
  // For weeks from Sunday (7), i = 0 gives 6 % 7 + 1 = 7 and i = 1 gives 7 % 7 + 1 = 1, Monday.
  for (int i = 0; i < 7; ++i) names.push_back(DayName((first_day_of_week - 1 + i) % 7 + 1));
  block += Line(names, width);
  // Cells before day 1 in its week stay blank.
  const int lead = (DayOfWeek({month.year, month.month, 1}) - first_day_of_week + 7) % 7;
  // A month beginning on a Thursday (4) in weeks from Sunday (7) gets (4 - 7 + 7) % 7 = 4 blanks.
  std::vector<std::string> days(lead);
  std::vector<std::string> minutes(lead);
  for (size_t d = 1; d <= month.minutes.size(); ++d) {
    days.push_back(std::to_string(d));
    minutes.push_back(std::to_string(month.minutes[d - 1]));
    if (days.size() == 7 || d == month.minutes.size()) {
      block += Line(days, width) + Line(minutes, width);
      days.clear();
      minutes.clear();
    }
  }
  return block;
}

}  // namespace zelvo::cli
