/*
 * Parses a spin field's text strictly, falling back to a set value, and leaves range limiting to a
 * separate call.
 */
#include "core/spin_rules.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace zelvo {
namespace {

// An optional sign, then digits only.
std::optional<int> ParseSpinText(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars accepts "-" but not "+", so the plus is skipped here; without the second check
  // "+-5" would read as -5.
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

}  // namespace

int SpinRules::ValueOf(const std::string& text) const {
  return ParseSpinText(text).value_or(UnparsedValue);
}

// std::clamp requires MinValue <= MaxValue.
int SpinRules::Clamp(int value) const { return std::clamp(value, MinValue, MaxValue); }

}  // namespace zelvo
