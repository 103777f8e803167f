/*
 * Turns the text that logs keep for moments and lengths into 64-bit integers, and brings
 * microseconds down to seconds. Parsing is strict: a text is taken whole or refused with nullopt,
 * which leaves the caller to say which row was bad. Rounding is a separate step, so a reader first
 * gets the exact moment and then chooses the second it lies in or the seconds it lasted.
 */
#include "cli/call_logs/log_time.h"

#include <charconv>

#include "core/calendar.h"
#include "platform/local_time.h"

namespace zelvo::cli {
namespace {

// Reads exactly count digits at text[at...].
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  // Text too short for the field is refused here, so the fixed positions below need no length
  // check of their own.
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool Is(std::string_view text, size_t at, char c) { return at < text.size() && text[at] == c; }

}  // namespace

std::optional<int64_t> UnixSeconds(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached: "12.5" stops at the dot and is refused, as is a number too large for
  // 64 bits. A leading minus sign is accepted.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<int64_t> IsoMicroseconds(std::string_view text) {
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  // The digits are checked before the dereferences further along this condition. Second 60 passes,
  // for a leap second.
  if (!year || !month || !day || !hour || !minute || !second || !Is(text, 4, '-') ||
      !Is(text, 7, '-') || !(Is(text, 10, 'T') || Is(text, 10, ' ')) || !Is(text, 13, ':') ||
      !Is(text, 16, ':') || *month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 ||
      *minute > 59 || *second > 60) {
    return std::nullopt;
  }
  size_t at = 19;
  int64_t micros = 0;
  if (Is(text, at, '.')) {
    // The first digit is worth 100000 microseconds, so ".5" gives 500000. After six digits scale
    // is 0 and further ones are read but add nothing.
    int64_t scale = 100000;
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      micros += (text[at] - '0') * scale;
      scale /= 10;
    }
  }
  const TDate date{*year, *month, *day};
  int64_t seconds = 0;
  if (at == text.size()) {
    seconds = UtcOfLocalTime({date, *hour, *minute, *second});
  } else {
    int64_t offset = 0;
    if (Is(text, at, 'Z') && at + 1 == text.size()) {
      offset = 0;
    } else if (Is(text, at, '+') || Is(text, at, '-')) {
      // Both "+09:00" and "+0900" are taken: the minutes start one place later when there is a
      // colon.
      const size_t minutes_at = Is(text, at + 3, ':') ? at + 4 : at + 3;
      const auto offset_hours = Digits(text, at + 1, 2);
      const auto offset_minutes = Digits(text, minutes_at, 2);
      if (!offset_hours || !offset_minutes || minutes_at + 2 != text.size()) return std::nullopt;
      offset = (*offset_hours * 60 + *offset_minutes) * 60 * (text[at] == '-' ? -1 : 1);
    } else {
      return std::nullopt;
    }
    // The offset is how far local time is ahead of UTC, so it is subtracted: 09:00 at "+09:00",
    // 32400 seconds, is 00:00 UTC.
    seconds = DayNumber(date) * 86400 + *hour * 3600 + *minute * 60 + *second - offset;
  }
  return seconds * 1000000 + micros;
}

int64_t SecondsBetween(int64_t start_microseconds, int64_t end_microseconds) {
  const int64_t micros = end_microseconds - start_microseconds;
  // Adding 999999 before dividing rounds up: 1000001 microseconds count as 2 seconds, 1000000 as
  // 1.
  return micros <= 0 ? 0 : (micros + 999999) / 1000000;
}

int64_t SecondOf(int64_t microseconds) {
  // Integer division drops towards zero, which before 1970 would give the later second. This
  // rounds down instead: -1 microsecond lies in second -1.
  return microseconds >= 0 ? microseconds / 1000000 : -((-microseconds + 999999) / 1000000);
}

}  // namespace zelvo::cli
