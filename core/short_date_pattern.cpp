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

// Splits pattern into its parts; unless literal, "/" stands for separator and quotes
// enclose text.
std::vector<DatePatternPart> Split(std::string_view pattern, const std::string& separator,
                                   bool literal) {
  using Part = DatePatternPart;
  static constexpr struct {
    std::string_view token;
    Part::Kind kind;
  } kTokens[] = {{"yyyy", Part::kYear4}, {"yy", Part::kYear2}, {"mm", Part::kMonth2},
                 {"m", Part::kMonth},    {"dd", Part::kDay2},  {"d", Part::kDay}};
  std::vector<Part> parts;
  // Text that stands for itself joins the part before it when that is text too.
  const auto text = [&](std::string_view more) {
    if (parts.empty() || parts.back().kind != Part::kText) parts.push_back({Part::kText, ""});
    parts.back().text += more;
  };
  size_t pos = 0;
  while (pos < pattern.size()) {
    const char c = pattern[pos];
    bool matched = false;
    const char letter = Lower(c);
    for (const auto& [token, kind] : kTokens) {
      if (token[0] == letter && TokenAt(pattern, pos, token)) {
        parts.push_back({kind, ""});
        pos += token.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    if (!literal && c == '/') {
      text(separator);
      pos += 1;
    } else if (!literal && (c == '\'' || c == '"')) {
      const size_t close = pattern.find(c, pos + 1);
      const size_t end = close == std::string_view::npos ? pattern.size() : close;
      text(pattern.substr(pos + 1, end - pos - 1));
      pos = close == std::string_view::npos ? end : end + 1;
    } else {
      text(pattern.substr(pos, 1));
      pos += 1;
    }
  }
  return parts;
}

}  // namespace

std::vector<DatePatternPart> SplitDatePattern(const ShortDateFormat& format) {
  return Split(format.Pattern, format.Separator, false);
}

std::vector<DatePatternPart> SplitLiteralDatePattern(std::string_view pattern) {
  return Split(pattern, "", true);
}

std::string JoinDatePattern(const std::vector<DatePatternPart>& parts) {
  using Part = DatePatternPart;
  std::string pattern;
  for (const Part& part : parts) {
    switch (part.kind) {
      case Part::kYear4:
        pattern += "yyyy";
        break;
      case Part::kYear2:
        pattern += "yy";
        break;
      case Part::kMonth2:
        pattern += "mm";
        break;
      case Part::kMonth:
        pattern += "m";
        break;
      case Part::kDay2:
        pattern += "dd";
        break;
      case Part::kDay:
        pattern += "d";
        break;
      case Part::kText:
        // Quoted, a single quote in double quotes, so that nothing in it is read as a
        // letter, a separator or a quote.
        for (const char c : part.text)
          pattern += c == '\'' ? "\"'\"" : "'" + std::string(1, c) + "'";
        break;
    }
  }
  return pattern;
}

}  // namespace zelvo
