#pragma once

#include <cstddef>
#include <string>

namespace zelvo::cli {

// The columns a terminal gives UTF-8 text: two for a character of three bytes or more
// (the Japanese of the translation), one for any other.
size_t TerminalColumns(const std::string& text);

// text with spaces before it, or after it, to fill width columns; text as it is when
// it is that wide or wider.
std::string RightAligned(const std::string& text, size_t width);
std::string LeftAligned(const std::string& text, size_t width);

}  // namespace zelvo::cli
