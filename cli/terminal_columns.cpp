/*
 * Pads UTF-8 text to a width counted in terminal columns rather than in bytes.
 */
#include "cli/terminal_columns.h"

namespace zelvo::cli {
namespace {

std::string Padding(const std::string& text, size_t width) {
  const size_t columns = TerminalColumns(text);
  return std::string(width > columns ? width - columns : 0, ' ');
}

}  // namespace

size_t TerminalColumns(const std::string& text) {
  size_t columns = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A continuation byte adds nothing, so a character counts once, at its lead byte: 月 is E6 9C
    // 88 and gives 2 + 0 + 0.
    columns += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xE0 ? 2 : 1;
  }
  return columns;
}

std::string RightAligned(const std::string& text, size_t width) {
  return Padding(text, width) + text;
}

std::string LeftAligned(const std::string& text, size_t width) {
  return text + Padding(text, width);
}

}  // namespace zelvo::cli
