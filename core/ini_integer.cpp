/*
 * Turns a value's text into a sign, a base and a magnitude, then checks the range before narrowing
 * to 32 bits.
 */
#include "core/ini_integer.h"

#include <charconv>
#include <string>

namespace zelvo {

std::optional<int32_t> ParseIniInteger(std::string_view text) {
  std::string buffer;
  // Tested before blanks are skipped: "0x1F" becomes "$1F" and gives 31, while " 0x1F" is read as
  // decimal and refused at the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    buffer.assign(1, '$').append(text.substr(2));
    text = buffer;
  }
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  int base = 10;
  bool negative = false;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Digits only: from_chars would also take a second sign.
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  constexpr uint64_t kMaxMagnitude = uint64_t{1} << 31;  // of the most negative value
  // 2147483648 passes only with a minus sign; "$80000000" is therefore refused.
  if (magnitude > kMaxMagnitude || (!negative && magnitude == kMaxMagnitude)) return std::nullopt;
  // The negation is done in 64 bits because 2147483648 does not fit in int32_t.
  const int64_t value =
      negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return static_cast<int32_t>(value);
}

}  // namespace zelvo
