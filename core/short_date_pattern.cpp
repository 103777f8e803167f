#include "core/short_date_pattern.h"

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

}  // namespace

std::vector<DatePatternPart> SplitDatePattern(const ShortDateFormat& format) {
  using Part = DatePatternPart;
  static constexpr struct {
    std::string_view token;
    Part::Kind kind;
  } kTokens[] = {{"yyyy", Part::kYear4}, {"yy", Part::kYear2}, {"mm", Part::kMonth2},
                 {"m", Part::kMonth},    {"dd", Part::kDay2},  {"d", Part::kDay}};
  const std::string_view pattern = format.Pattern;
  std::vector<Part> parts;
  size_t pos = 0;
  while (pos < pattern.size()) {
    const char c = pattern[pos];
    bool matched = false;
    for (const auto& [token, kind] : kTokens) {
      if (TokenAt(pattern, pos, token)) {
        parts.push_back({kind, ""});
        pos += token.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    if (c == '/') {
      parts.push_back({Part::kText, format.Separator});
      pos += 1;
    } else if (c == '\'' || c == '"') {
      const size_t close = pattern.find(c, pos + 1);
      const size_t end = close == std::string_view::npos ? pattern.size() : close;
      parts.push_back({Part::kText, std::string(pattern.substr(pos + 1, end - pos - 1))});
      pos = close == std::string_view::npos ? end : end + 1;
    } else {
      parts.push_back({Part::kText, std::string(1, c)});
      pos += 1;
    }
  }
  return parts;
}

}  // namespace zelvo
