#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/short_date.h"
#include "platform/env.h"

// Which short date format names a diary's month sections. A diary brought over from
// Windows names them by the Windows locale's pattern, which often differs from Qt's
// locale data for the same locale only in the year's digits or in padding (M/d/yyyy
// against M/d/yy for US English), so the diary itself picks among those variants.
namespace zelvo {

// The formats that differ from format only in the year's digits (yy or yyyy) and in
// the padding of day and month (d or dd, m or mm); format itself comes first.
std::vector<ShortDateFormat> ShortDateVariants(const ShortDateFormat& format);

// Of the variants of the locale's format, the one that names the most of the four span
// months among the diary's sections; when none names any, the one that names the most
// month sections anywhere in the file. A tie goes to the locale's own format.
ShortDateFormat ChooseSectionFormat(const ShortDateFormat& locale,
                                    const std::vector<std::string>& sections, const TDate& today);

// A pattern the user wrote out in full, as ZELVO_SHORT_DATE holds it: the date letters
// of the locale's patterns, every other character standing for itself. nullopt when it
// holds no date letter.
std::optional<ShortDateFormat> ShortDateFormatOfPattern(std::string_view pattern);

// The formats the sections of the diary at path may be named by, the one this run reads
// and writes first: ZELVO_SHORT_DATE when it holds a pattern (one that holds none is
// warned of and ignored), else the choice above between the locale's format and the
// diary. The rest are that format's variants, in ShortDateVariants' order.
std::vector<ShortDateFormat> DiarySectionFormats(Env& env, const std::string& path,
                                                 const TDate& today,
                                                 const ShortDateFormat& locale);

}  // namespace zelvo
