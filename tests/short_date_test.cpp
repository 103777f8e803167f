#include "core/short_date.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(ShortDateTest, RendersPatternLetters) {
  const struct {
    const char* pattern;
    const char* separator;
    TDate date;
    const char* expected;
  } cases[] = {
      {"yyyy/mm/dd", "/", {2000, 6, 1}, "2000/06/01"},
      {"m/d/yy", "/", {2000, 6, 7}, "6/7/00"},
      {"m/d/yy", "/", {2005, 12, 25}, "12/25/05"},
      {"dd.mm.yyyy", ".", {2000, 6, 7}, "07.06.2000"},
      {"dd/MM/yyyy", "/", {2026, 11, 1}, "01/11/2026"},
      // "/" is the locale's separator, whatever it is; other punctuation stays.
      {"yyyy/mm/dd", "-", {2000, 6, 1}, "2000-06-01"},
      {"yyyy.mm/dd", "-", {2000, 6, 1}, "2000.06-01"},
      {"YYYY/M/D", "/", {2000, 6, 7}, "2000/6/7"},
      {"yyyy", "/", {999, 1, 1}, "0999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatShortDate({c.pattern, c.separator}, c.date), c.expected) << c.pattern;
  }
}

TEST(ShortDateTest, CopiesLiteralText) {
  const struct {
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"yyyy'年'm'月'd'日'", "2000年6月7日"},
      {"d 'de' m", "7 de 6"},
      {"\"Q\"yy", "Q00"},
      {"'dd/mm' d", "dd/mm 7"},  // letters and separators inside quotes are text
      {"gg yy", "gg 00"},        // letters that are no pattern letter are copied
      {"yyyy年m月d日", "2000年6月7日"},
      {"'open", "open"},  // an unclosed quote runs to the end
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatShortDate({c.pattern, "/"}, {2000, 6, 7}), c.expected) << c.pattern;
  }
}

}  // namespace
}  // namespace zelvo
