#pragma once

#include "core/section_format_choice.h"

namespace zelvo {

// The user's rules for naming the diary's month sections: ZELVO_SHORT_DATE, the
// locale's short date format (LC_ALL, LC_TIME, LANG), and every locale's format for a
// diary written under another.
SectionFormatRules UserSectionFormatRules();

}  // namespace zelvo
