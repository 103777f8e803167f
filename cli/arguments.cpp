/*
 * Turns the text of command-line values into minutes, days and months, or throws a UsageError that
 * quotes the text. Each reader checks the shape first, then converts, then checks the range, so
 * the conversions meet only digits of a bounded length or report an overflow themselves. Today is
 * passed in by the caller, which keeps the words and the limits on one and the same day.
 * DateArgument checks only that the day exists; whether it is shown or still to come is for the
 * two Check functions.
 */
#include "cli/arguments.h"

#include <charconv>
#include <limits>
#include <string>

#include "cli/cli_text.h"
#include "cli/command_arguments.h"
#include "cli/iso_date.h"
#include "cli/usage_error.h"
#include "core/calendar.h"
#include "core/span.h"

namespace zelvo::cli {
namespace {

// Empty text is refused too, which is how a lone sign or a missing part of a date is caught. Only
// ASCII digits pass.
bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<TDate> DateWord(const std::string& word, const TDate& today) {
  if (word == "today" || word == "今日") return today;
  if (word == "yesterday" || word == "昨日") return DaysAfter(today, -1);
  return std::nullopt;
}

}  // namespace

int32_t MinutesArgument(const QString& text) {
  const std::string bytes = Bytes(text);
  // One sign at most is skipped: in "+-5" the rest is "-5", which is not all digits and is
  // refused.
  const size_t sign = !bytes.empty() && (bytes[0] == '-' || bytes[0] == '+') ? 1 : 0;
  if (!IsDigits(bytes.substr(sign))) {
    throw UsageError(Fill(CliText::tr("'%1' is not a whole number of minutes"), {bytes}));
  }
  int64_t value = 0;
  // std::from_chars takes a minus but no plus, so a plus is stepped over. bytes[0] exists here,
  // since empty text was refused above.
  const char* first = bytes.data() + (bytes[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(first, bytes.data() + bytes.size(), value);
  // A number beyond even 64 bits sets error; one that fits there but not in 32 bits, such as
  // 2147483648, is caught by the comparisons.
  if (error != std::errc() || value < std::numeric_limits<int32_t>::min() ||
      value > std::numeric_limits<int32_t>::max()) {
    throw UsageError(Fill(CliText::tr("'%1' minutes is more than a day of the diary holds "
                                      "(-2147483648 to 2147483647)"),
                          {bytes}));
  }
  return static_cast<int32_t>(value);
}

TDate DateArgument(const QString& text, const TDate& today) {
  const std::string bytes = Bytes(text);
  if (const std::optional<TDate> word = DateWord(bytes, today)) return *word;
  // "2026-12-3" has its dashes at 4 and 7, giving "2026", "12" and "3". With no dash, npos + 1
  // wraps to 0, the second search finds nothing either, and the empty month is refused below.
  const size_t first_dash = bytes.find('-');
  const size_t second_dash = bytes.find('-', first_dash + 1);
  const std::string year = bytes.substr(0, first_dash);
  const std::string month = first_dash == std::string::npos
                                ? ""
                                : bytes.substr(first_dash + 1, second_dash - first_dash - 1);
  const std::string day = second_dash == std::string::npos ? "" : bytes.substr(second_dash + 1);
  // The limits on length also keep std::stoi from overflowing. A third dash stays in the day's
  // part and fails as a non-digit.
  if (year.size() != 4 || !IsDigits(year) || month.size() > 2 || !IsDigits(month) ||
      day.size() > 2 || !IsDigits(day)) {
    throw UsageError(
        Fill(CliText::tr("'%1' is not a date: write it YYYY-MM-DD, today or yesterday"), {bytes}));
  }
  const TDate date{std::stoi(year), std::stoi(month), std::stoi(day)};
  // Checked before the day, so that MonthLength is asked only about months 1 to 12.
  if (date.Month < 1 || date.Month > 12) {
    throw UsageError(Fill(CliText::tr("'%1' is not a date: a year has 12 months"), {bytes}));
  }
  const int length =
      MonthLength(static_cast<uint16_t>(date.Month), static_cast<uint16_t>(date.Year));
  if (date.Day < 1 || date.Day > length) {
    throw UsageError(Fill(CliText::tr("'%1' is not a date: %2 has %3 days"),
                          {bytes, MonthText(date.Year, date.Month), std::to_string(length)}));
  }
  return date;
}

void CheckNotAfterToday(const TDate& day, const TDate& today) {
  if (day > today) {
    throw UsageError(Fill(CliText::tr("%1 is after today, %2"), {IsoText(day), IsoText(today)}));
  }
}

void CheckShownDay(const TDate& day, const TDate& today) {
  // Entry 3 of the span is the earliest shown month: for 2026-12-18 the shown days begin on
  // 2026-10-01.
  const Span span = DeriveSpan(today);
  const TDate first_shown{span.Years[3], span.Months[3], 1};
  if (day < first_shown) {
    throw UsageError(Fill(CliText::tr("%1 is not in the three shown months, which begin on %2"),
                          {IsoText(day), IsoText(first_shown)}));
  }
  CheckNotAfterToday(day, today);
}

std::pair<int, int> MonthArgument(const QString& text, const TDate& today) {
  const std::string bytes = Bytes(text);
  const size_t dash = bytes.find('-');
  const std::string year = bytes.substr(0, dash);
  const std::string month = dash == std::string::npos ? "" : bytes.substr(dash + 1);
  if (year.size() != 4 || !IsDigits(year) || month.empty() || month.size() > 2 ||
      !IsDigits(month)) {
    throw UsageError(Fill(CliText::tr("'%1' is not a month: write it YYYY-MM"), {bytes}));
  }
  const int y = std::stoi(year), m = std::stoi(month);
  if (m < 1 || m > 12) {
    throw UsageError(Fill(CliText::tr("'%1' is not a month: a year has 12 months"), {bytes}));
  }
  // The month's first day is compared, so the current month passes: on 2026-12-18, 2026-12-01 is
  // not later, but 2027-01-01 is.
  if (TDate{y, m, 1} > today) {
    throw UsageError(Fill(CliText::tr("%1 is after this month, %2"),
                          {MonthText(y, m), MonthText(today.Year, today.Month)}));
  }
  return {y, m};
}

TDate ShownDayArgument(const QString& text, const TDate& today) {
  const TDate day = DateArgument(text, today);
  CheckShownDay(day, today);
  return day;
}

}  // namespace zelvo::cli
