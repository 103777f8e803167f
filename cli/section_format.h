#pragma once

#include "core/short_date.h"

namespace zelvo::cli {

// The format the diary's month sections are named in. The window and the command line
// must agree on it, or one would not find the other's months: for both it is the user's
// short date format.
ShortDateFormat SectionFormat();

}  // namespace zelvo::cli
