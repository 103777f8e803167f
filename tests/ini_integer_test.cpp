/*
 * Pins down which texts ParseIniInteger takes as a 32-bit number and which it answers with
 * nullopt, all from one table.
 */
#include "core/ini_integer.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

// Blanks in front are skipped, but one behind refuses the text. Hexadecimal keeps to the signed
// range: $7FFFFFFF gives 2147483647, while $80000000 gives nullopt and does not wrap to a negative
// number.
TEST(IniIntegerTest, ParsesAsTheIniAccessorDoes) {
  const struct {
    const char* text;
    std::optional<int32_t> expected;
  } cases[] = {
      {"45", 45},
      {" 45", 45},
      {"\t45", 45},
      {"-20", -20},
      {"+7", 7},
      {"0", 0},
      {"0x1E", 30},
      {"0X1e", 30},
      {"$1E", 30},
      {"$7FFFFFFF", 2147483647},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"45 ", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"--5", std::nullopt},
      {"+-5", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},    // too short to stand for "$"
      {"-$1E", std::nullopt},  // hexadecimal takes no sign
      {"$-1E", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$80000000", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace zelvo
