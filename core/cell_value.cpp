/*
 * Parses a cell's text strictly, as one whole decimal integer.
 */
#include "core/cell_value.h"

#include <charconv>
#include <stdexcept>

namespace zelvo {

int64_t CellInteger(const std::string& text) {
  int64_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character it cannot use, so without the check of end "12a" would
  // pass as 12.
  if (error != std::errc() || end != last || text.empty()) {
    throw std::invalid_argument("'" + text + "' is not a valid integer value");
  }
  return value;
}

}  // namespace zelvo
