#pragma once

#include <string>
#include <vector>

#include "core/short_date.h"

namespace zelvo {

// The short date format of a POSIX locale name such as "ja_JP.UTF-8", from the
// locale's CLDR data; the C and POSIX locales give none, hence "m/d/yy".
ShortDateFormat ShortDateFormatOfLocale(const std::string& locale_name);

// The user's: the locale of LC_ALL, else LC_TIME, else LANG.
ShortDateFormat UserShortDateFormat();

// The short date formats of every locale in Qt's CLDR data, each once, without those
// that name months or days by name.
std::vector<ShortDateFormat> EveryLocalesShortDateFormat();

}  // namespace zelvo
