/*
 * Finds which month a section name stands for by matching it against the parts of a short date
 * pattern. SectionReader walks parts and name together by recursion: Match picks the rule for a
 * part, MatchText or MatchNumber consumes characters and calls Match for the next. A failure
 * anywhere returns nullopt up the chain, which lets an earlier part try another width.
 * MonthOfSectionIn accepts the result only if it renders back to the same name.
 */
#include <vector>

#include "core/diary_names.h"
#include "core/profile_names.h"
#include "core/short_date_pattern.h"

namespace zelvo {
namespace {

int AsIs(int number) { return number; }

struct Reading {
  int year = 0;  // 0 while no part has named it
  int month = 0;
};

// Matches a section name against the pattern's parts, trying both widths of a month
// written without a leading zero. The day parts are known: they read the first.
class SectionReader {
 public:
  // Keeps a reference to the parts and a view of the name, so both must outlive the reader.
  SectionReader(const std::vector<DatePatternPart>& parts, std::string_view name, int today_year)
      : parts_(parts), name_(name), today_year_(today_year) {}

  std::optional<TDate> Read() const { return Match(0, 0, {}); }

 private:
  // The reading is passed by value, so a branch that fails leaves no year or month behind for the
  // next attempt.
  std::optional<TDate> Match(size_t part, size_t pos, Reading reading) const {
    using Part = DatePatternPart;
    if (part == parts_.size()) {
      // The whole name must be used up, and a pattern that names no year leaves 0 and is refused.
      if (pos != name_.size() || reading.year < 1 || reading.year > 9999) return std::nullopt;
      if (reading.month < 1 || reading.month > 12) return std::nullopt;
      return TDate{reading.year, reading.month, 1};
    }
    switch (parts_[part].kind) {
      case Part::kText:
        return MatchText(part, pos, parts_[part].text, reading);
      case Part::kDay2:
        return MatchText(part, pos, "01", reading);
      case Part::kDay:
        return MatchText(part, pos, "1", reading);
      case Part::kYear4:
        return MatchNumber(part, pos, 4, &Reading::year, reading, AsIs);
      case Part::kYear2:
        return MatchNumber(part, pos, 2, &Reading::year, reading,
                           [this](int yy) { return CenturyOf(yy); });
      case Part::kMonth2:
        return MatchNumber(part, pos, 2, &Reading::month, reading, AsIs);
      case Part::kMonth:  // no leading zero, so "1" or "10".."12"
        if (pos < name_.size() && name_[pos] == '0') return std::nullopt;
        // Two digits go first, one is the fallback. For year, month and day without separators,
        // "202611" fails as month 11, since no day is left, and then reads as January with day 1.
        if (auto two = MatchNumber(part, pos, 2, &Reading::month, reading, AsIs)) return two;
        return MatchNumber(part, pos, 1, &Reading::month, reading, AsIs);
    }
    return std::nullopt;
  }

  std::optional<TDate> MatchText(size_t part, size_t pos, std::string_view text,
                                 Reading reading) const {
    if (!SameName(name_.substr(pos, text.size()), text)) return std::nullopt;
    return Match(part + 1, pos + text.size(), reading);
  }

  // Reads width digits into a field; a field named twice must read the same both times.
  template <typename ValueOf>
  std::optional<TDate> MatchNumber(size_t part, size_t pos, size_t width, int Reading::*field,
                                   Reading reading, ValueOf value_of) const {
    // Relies on pos not exceeding the name's size, as the unsigned subtraction would wrap.
    if (name_.size() - pos < width) return std::nullopt;
    int number = 0;
    for (size_t i = pos; i < pos + width; ++i) {
      if (name_[i] < '0' || name_[i] > '9') return std::nullopt;
      number = number * 10 + (name_[i] - '0');
    }
    const int value = value_of(number);
    if (reading.*field != 0 && reading.*field != value) return std::nullopt;
    reading.*field = value;
    return Match(part + 1, pos + width, reading);
  }

  int CenturyOf(int yy) const {
    // The hundred years run from 50 before today's to 49 after. In 2026, first is 1976: 76 gives
    // 1976, 75 gives 2075, and 26 gives 2026. Adding 100 is needed because the remainder of a
    // negative number is negative or zero.
    const int first = today_year_ - 50;
    return first + ((yy - first) % 100 + 100) % 100;
  }

  const std::vector<DatePatternPart>& parts_;
  std::string_view name_;
  int today_year_;
};

}  // namespace

std::optional<TDate> MonthOfSection(const ShortDateFormat& format, std::string_view section,
                                    const TDate& today) {
  return MonthOfSectionIn(SplitDatePattern(format), section, today);
}

std::optional<TDate> MonthOfSectionIn(const std::vector<DatePatternPart>& parts,
                                      std::string_view section, const TDate& today) {
  // Only the year of today is used, to place two-digit years.
  const std::optional<TDate> month = SectionReader(parts, section, today.Year).Read();
  // Reading mirrors rendering part by part; rendering the result again proves it.
  if (!month || !SameName(FormatDateParts(parts, *month), section)) return std::nullopt;
  return month;
}

}  // namespace zelvo
