#pragma once

#include <string>
#include <string_view>

namespace zelvo {

// A name's byte as the profile services compare it: ASCII letters in lower case.
constexpr char FoldedLetter(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Section and key names match as the profile services match them: ASCII letters in
// either case, every other byte as it is.
bool SameName(std::string_view a, std::string_view b);
// The name with its ASCII letters in lower case, for sets and maps of names.
std::string FoldedName(std::string_view name);

}  // namespace zelvo
