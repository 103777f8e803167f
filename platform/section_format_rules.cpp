/*
 * Bundles the user's date settings into one value, with an unset ZELVO_SHORT_DATE passed on as
 * empty text.
 */
#include "platform/section_format_rules.h"

#include <cstdlib>

#include "platform/locale_date_format.h"

namespace zelvo {

SectionFormatRules UserSectionFormatRules() {
  const char* own = std::getenv("ZELVO_SHORT_DATE");
  return SectionFormatRules{own != nullptr ? own : "", UserShortDateFormat(),
                            EveryLocalesShortDateFormat};
}

}  // namespace zelvo
