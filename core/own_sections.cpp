/*
 * Byte tests on section names and on the text meant for the own sections.
 */
#include "core/own_sections.h"

#include <algorithm>

#include "core/profile_names.h"

namespace zelvo {

bool IsOwnSection(std::string_view name) {
  // substr cuts its count to what is there, so a name shorter than the prefix fails on size alone.
  return SameName(name.substr(0, kOwnSectionPrefix.size()), kOwnSectionPrefix);
}

bool IsPlainText(std::string_view text) {
  if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
  if (text.front() == ';' || text.front() == '[') return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c >= ' ' && c <= '~' && c != '=' && c != '"' && c != '\'';
  });
}

}  // namespace zelvo
