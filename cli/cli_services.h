#pragma once

#include <ostream>
#include <string>

#include "core/date.h"
#include "core/short_date.h"
#include "platform/env.h"

namespace zelvo::cli {

// What the commands need of the system around them; tests hand in a fixed date.
struct CliServices {
  const Clock& Today;
  // The locale's short date format: the diary's month sections are named by it or by one
  // of its variants (see SectionFormats).
  ShortDateFormat LocaleFormat;
  std::string DefaultDiary;    // Zelvo.ini beside this executable, as the window's
  Env& Files;
  std::ostream& Out;
  std::ostream& Err;
};

}  // namespace zelvo::cli
