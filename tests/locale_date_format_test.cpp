/*
 * Checks the short date format chosen for a locale name and the one chosen from the environment,
 * mostly by formatting 1 June 2000. That date tells the patterns apart: day and month differ, and
 * their single digits show any zero padding, as in 01/06/2000 against 6/1/00.
 */
#include "platform/locale_date_format.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace zelvo {
namespace {

// An empty name gives the same m/d/yy form as "C" and "POSIX".
TEST(LocaleDateFormatTest, SectionNamesFollowTheLocale) {
  const struct {
    const char* locale;
    const char* june_2000;
  } cases[] = {
      {"ja_JP.UTF-8", "2000/06/01"}, {"ja_JP", "2000/06/01"},     {"en_GB.UTF-8", "01/06/2000"},
      {"en_US.UTF-8", "6/1/00"},     {"de_DE.UTF-8", "01.06.00"}, {"C", "6/1/00"},
      {"POSIX", "6/1/00"},           {"C.UTF-8", "6/1/00"},       {"", "6/1/00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatShortDate(ShortDateFormatOfLocale(c.locale), {2000, 6, 1}), c.june_2000)
        << c.locale;
  }
}

TEST(LocaleDateFormatTest, SeparatorIsTheLocales) {
  EXPECT_EQ(ShortDateFormatOfLocale("de_DE").Separator, ".");
  EXPECT_EQ(ShortDateFormatOfLocale("ja_JP").Separator, "/");
  EXPECT_EQ(ShortDateFormatOfLocale("C").Pattern, "m/d/yy");
}

// A variable set to "" counts as not set, and the search goes on to the next one.
TEST(LocaleDateFormatTest, LcAllThenLcTimeThenLang) {
  const struct {
    const char* lc_all;
    const char* lc_time;
    const char* lang;
    const char* june_2000;
  } cases[] = {
      {"ja_JP.UTF-8", "en_GB.UTF-8", "C", "2000/06/01"},
      {"", "en_GB.UTF-8", "ja_JP.UTF-8", "01/06/2000"},
      {"", "", "ja_JP.UTF-8", "2000/06/01"},
      {"", "", "", "6/1/00"},
  };
  for (const auto& c : cases) {
    ::setenv("LC_ALL", c.lc_all, 1);
    ::setenv("LC_TIME", c.lc_time, 1);
    ::setenv("LANG", c.lang, 1);
    // The format must follow the environment at each call; one kept from an earlier row would fail
    // the next.
    EXPECT_EQ(FormatShortDate(UserShortDateFormat(), {2000, 6, 1}), c.june_2000)
        << c.lc_all << "|" << c.lc_time << "|" << c.lang;
  }
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_TIME");
  ::unsetenv("LANG");
}

}  // namespace
}  // namespace zelvo
