// Reading a section name back as its month, the ground export stands on.
#include <gtest/gtest.h>

#include "core/diary_names.h"
#include "platform/locale_date_format.h"

namespace zelvo {
namespace {

TEST(MonthOfSectionTest, EveryMonthsSectionReadsBackAsThatMonth) {
  const ShortDateFormat formats[] = {
      ShortDateFormatOfLocale("ja_JP.UTF-8"),
      ShortDateFormatOfLocale("en_US.UTF-8"),
      ShortDateFormatOfLocale("de_DE.UTF-8"),
      ShortDateFormatOfLocale("C"),
      {"yyyymmdd", "/"},  // no separators
      {"m'月'd'日' yy", "/"},
      {"d 'de' m yyyy", "/"},
  };
  const TDate today{2026, 12, 18};
  for (const ShortDateFormat& format : formats) {
    // The hundred years a two-digit year can stand for.
    for (int year = 1976; year <= 2075; ++year) {
      for (int month = 1; month <= 12; ++month) {
        const std::string section = SectionOf(format, year, month);
        EXPECT_EQ(MonthOfSection(format, section, today), (TDate{year, month, 1}))
            << format.Pattern << " " << section;
      }
    }
  }
}

TEST(MonthOfSectionTest, TwoDigitYearsLieFromFiftyYearsBackToFortyNineAhead) {
  const ShortDateFormat us{"m/d/yy", "/"};
  const struct {
    TDate today;
    const char* section;
    int year;
  } cases[] = {
      {{2026, 12, 18}, "1/1/76", 1976}, {{2026, 12, 18}, "1/1/75", 2075},
      {{2026, 1, 1}, "1/1/26", 2026},   {{2070, 6, 1}, "1/1/20", 2020},
      {{2070, 6, 1}, "1/1/19", 2119},   {{1999, 6, 1}, "1/1/00", 2000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonthOfSection(us, c.section, c.today), (TDate{c.year, 1, 1})) << c.section;
  }
}

TEST(MonthOfSectionTest, NamesThatNoMonthIsRenderedAsAreNoMonth) {
  const TDate today{2026, 12, 18};
  const struct {
    ShortDateFormat format;
    const char* section;
  } cases[] = {
      {{"yyyy/mm/dd", "/"}, "2026/12/02"},   // not the first
      {{"yyyy/mm/dd", "/"}, "2026/12/1"},    // the day unpadded
      {{"yyyy/mm/dd", "/"}, "2026/13/01"},   // no such month
      {{"yyyy/mm/dd", "/"}, "2026/00/01"},   //
      {{"yyyy/mm/dd", "/"}, "0000/01/01"},   // no ISO year
      {{"yyyy/mm/dd", "/"}, "2026-12-01"},   // another separator
      {{"yyyy/mm/dd", "/"}, "2026/12/01 "},  // anything after
      {{"yyyy/mm/dd", "/"}, "x2026/12/01"},  // or before
      {{"yyyy/mm/dd", "/"}, "Mixed"},
      {{"yyyy/mm/dd", "/"}, ""},
      {{"m/d/yy", "/"}, "06/1/26"},  // a leading zero the pattern does not write
      {{"m/d/yy", "/"}, "6/1/2026"},
      {{"dd.mm.yy", "."}, "01.06.2026"},
      {{"mm/dd", "/"}, "12/01"},  // a pattern without the year names no year
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonthOfSection(c.format, c.section, today), std::nullopt)
        << c.format.Pattern << " " << c.section;
  }
}

TEST(MonthOfSectionTest, LetterCaseDoesNotCountAsWhenReading) {
  EXPECT_EQ(MonthOfSection({"d 'de' m yyyy", "/"}, "1 DE 6 2000", {2026, 12, 18}),
            (TDate{2000, 6, 1}));
}

}  // namespace
}  // namespace zelvo
