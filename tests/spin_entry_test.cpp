/*
 * Feeds SpinEntry typed and pasted text and checks what it gives back: the number in plain ASCII
 * without the blanks around it, or an empty optional when the entry is refused. The last test
 * sends such input through MemSpinEdit, where a refusal shows as a beep and an unchanged text.
 */
#include "core/spin_entry.h"

#include <gtest/gtest.h>

#include "core/mem_controls.h"

namespace zelvo {
namespace {

// Null, so that a refusal stays distinct from "", an entry taken with nothing to insert.
constexpr const char* kRefused = nullptr;

TEST(SpinEntryTest, BlanksAroundANumberAreDroppedAndBlanksInsideRefuse) {
  const struct {
    const char* entered;
    const char* taken;  // kRefused when the whole entry is refused
  } cases[] = {
      {"12", "12"},
      {" 12 ", "12"},
      {"\t12\t", "12"},
      {"  -5", "-5"},
      {"\xe3\x80\x80\xef\xbc\x91\xef\xbc\x92\xe3\x80\x80", "12"},  // "　１２　"
      {" \xe3\x83\xbc\xef\xbc\x95 ", "-5"},                        // " ー５ "
      {"42\n", "42"},
      {" 42 \n", "42"},
      {"\x7f", ""},  // a control key inserts nothing
      {"", ""},
      {"1 2", kRefused},
      {" 1\t2 ", kRefused},
      {"1\xe3\x80\x80"
       "2",
       kRefused},
      {" ", kRefused},  // a typed space
      {"\t", kRefused},
      {" \n ", kRefused},
      {" 1a ", kRefused},
      {" 12\r\n", kRefused},  // Enter belongs to the OK button
      {"\r", kRefused},
      {" \xff ", kRefused},  // no UTF-8
  };
  for (const auto& c : cases) {
    const std::optional<std::string> taken = SpinEntry(c.entered, ".");
    // Compares pointers, not text, and keeps the null away from EXPECT_EQ, which would read it as
    // a string.
    if (c.taken == kRefused) {
      EXPECT_FALSE(taken) << '"' << c.entered << "\" gave \"" << taken.value_or("") << '"';
    } else {
      EXPECT_EQ(taken, c.taken) << '"' << c.entered << '"';
    }
  }
}

TEST(SpinEntryTest, TheDecimalSeparatorIsNoBlank) {
  EXPECT_EQ(SpinEntry(" 1,5 ", ","), "1,5");
  EXPECT_EQ(SpinEntry(" , ", ","), ",");
  EXPECT_FALSE(SpinEntry("1 ,5", ","));
}

// The typed blank and "3 4" are each refused whole: two beeps, and 12 stays.
TEST(SpinEntryTest, TheInMemoryFieldTakesAPastedNumberWithBlanksAroundIt) {
  MemSpinEdit field(-99, 99, 0);
  field.SetText("");
  field.Paste(" 12\t");
  EXPECT_EQ(field.Text(), "12");
  field.Type(" ");  // a typed blank beeps
  field.Paste("3 4");
  EXPECT_EQ(field.Text(), "12");
  EXPECT_EQ(field.Beeps(), 2);
}

}  // namespace
}  // namespace zelvo
