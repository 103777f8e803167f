#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/short_date.h"

// Which short date format names a diary's month sections. A diary brought over from
// Windows names them by the Windows locale's pattern, which often differs from Qt's data
// for the same locale only in the year's digits or in padding (M/d/yyyy against M/d/yy
// for US English); a diary that a hook or a cron job saved under another locale names
// them by that one's. The diary itself decides, so that the window and the command line
// under any locale read and write the same months.
namespace zelvo {

struct SectionFormatRules {
  // ZELVO_SHORT_DATE: a pattern of the user's own, which alone names the months when it
  // holds a date letter and names the months a save touches apart. Empty for none.
  std::string OwnPattern;
  // The locale's short date format.
  ShortDateFormat Locale;
  // The short date formats of every locale there is. Asked for only when a section is
  // in none of the locale's variants, so that the common start-up does not pay for it.
  std::function<std::vector<ShortDateFormat>()> Known;
};

struct SectionFormatChoice {
  ShortDateFormat Format;  // the months are read and written in it
  // Format first, then the other formats a month's section of this diary may be in.
  std::vector<ShortDateFormat> Readable;
  // What the user is to be told: a pattern refused, sections in no known pattern.
  std::vector<std::string> Notes;
  // And of each section that names a shown month in another format, that it is not
  // read: a reader of all months says so its own way.
  std::vector<std::string> Unread;
};

// The choice for a diary with these sections (names, in file order) on this day:
// - ZELVO_SHORT_DATE, when usable;
// - else of the locale's format and its variants, the one naming the most shown months;
//   a tie goes to the locale's own, else to the one naming more months anywhere;
// - else, when the diary names a shown month in another locale's format or its
//   variants, the one naming the most (then the most anywhere);
// - else the format naming the most months anywhere, the locale's own in a tie.
// Another section naming a shown month in another format is not read, and a note says
// so. The diary's own sections (own_sections.h) count for nothing. A pattern under which
// two of the four months a save touches would share one section, or a month would be
// named as the diary's own sections are, is refused with a note: the locale's own is
// used, or m/d/yy for the locale's.
SectionFormatChoice ChooseSectionFormat(const SectionFormatRules& rules,
                                        const std::vector<std::string>& sections,
                                        const TDate& today);

// The formats that differ from format only in the year's digits (yy or yyyy) and in
// the padding of day and month (d or dd, m or mm); format itself comes first.
std::vector<ShortDateFormat> ShortDateVariants(const ShortDateFormat& format);

// A pattern the user wrote out in full, as ZELVO_SHORT_DATE holds it: the date letters
// of the locale's patterns, every other character standing for itself. nullopt when it
// holds no date letter.
std::optional<ShortDateFormat> ShortDateFormatOfPattern(std::string_view pattern);

}  // namespace zelvo
