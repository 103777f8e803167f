/*
 * Fills %1 to %9 in one pass over the UTF-8 bytes, so a "%2" inside a value is not expanded again.
 * A marker without a value stays as written.
 */
#include "cli/cli_text.h"

#include <vector>

namespace zelvo::cli {

std::string Fill(const QString& text, std::initializer_list<std::string> values) {
  const std::vector<std::string> filling(values);
  const std::string pattern = text.toStdString();
  std::string filled;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // Wraps to a huge number when next is below '1'; the digit test below keeps it from being
    // used.
    const size_t index = static_cast<size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < filling.size()) {
      filled += filling[index];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

}  // namespace zelvo::cli
