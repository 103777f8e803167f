/*
 * Both functions fold through FoldedLetter, so names match exactly when their folded forms are
 * equal.
 */
#include "core/profile_names.h"

#include <algorithm>

namespace zelvo {

bool SameName(std::string_view a, std::string_view b) {
  // Sizes come first: std::equal would otherwise read past a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldedLetter(x) == FoldedLetter(y);
         });
}

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = FoldedLetter(c);
  return folded;
}

}  // namespace zelvo
