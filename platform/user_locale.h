#pragma once

#include <string>

namespace zelvo {

// The POSIX locale name the user has chosen for one category, as the C library would
// take it: LC_ALL, else the category's own variable (such as "LC_MESSAGES"), else LANG.
// Empty when none is set.
std::string UserLocaleName(const char* category);

// The first day of the week of a locale, 1 for Monday to 7 for Sunday, from its CLDR
// data; the C and POSIX locales start on Sunday, as cal does there.
int FirstDayOfWeekOfLocale(const std::string& locale_name);

}  // namespace zelvo
