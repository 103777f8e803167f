#include "core/short_date.h"

#include <cstdio>
#include <string_view>

namespace zelvo {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// True when pattern holds the lower-case letter token at pos, in any case.
bool TokenAt(std::string_view pattern, size_t pos, std::string_view token) {
  if (pattern.size() - pos < token.size()) return false;
  for (size_t i = 0; i < token.size(); ++i) {
    if (Lower(pattern[pos + i]) != token[i]) return false;
  }
  return true;
}

std::string Digits(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

}  // namespace

std::string FormatShortDate(const ShortDateFormat& format, const TDate& date) {
  const std::string_view pattern = format.Pattern;
  std::string out;
  size_t pos = 0;
  while (pos < pattern.size()) {
    const char c = pattern[pos];
    if (TokenAt(pattern, pos, "yyyy")) {
      out += Digits(date.Year, 4), pos += 4;
    } else if (TokenAt(pattern, pos, "yy")) {
      out += Digits(date.Year % 100, 2), pos += 2;
    } else if (TokenAt(pattern, pos, "mm")) {
      out += Digits(date.Month, 2), pos += 2;
    } else if (TokenAt(pattern, pos, "m")) {
      out += std::to_string(date.Month), pos += 1;
    } else if (TokenAt(pattern, pos, "dd")) {
      out += Digits(date.Day, 2), pos += 2;
    } else if (TokenAt(pattern, pos, "d")) {
      out += std::to_string(date.Day), pos += 1;
    } else if (c == '/') {
      out += format.Separator, pos += 1;
    } else if (c == '\'' || c == '"') {
      const size_t close = pattern.find(c, pos + 1);
      const size_t end = close == std::string_view::npos ? pattern.size() : close;
      out += pattern.substr(pos + 1, end - pos - 1);
      pos = close == std::string_view::npos ? end : end + 1;
    } else {
      out += c, pos += 1;
    }
  }
  return out;
}

}  // namespace zelvo
