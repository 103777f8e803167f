#include "cli/section_format.h"

#include "platform/locale_date_format.h"

namespace zelvo::cli {

ShortDateFormat SectionFormat() { return UserShortDateFormat(); }

}  // namespace zelvo::cli
