#pragma once

#include <ostream>
#include <string>

#include "core/date.h"
#include "core/section_format_choice.h"
#include "platform/env.h"

namespace zelvo::cli {

// What the commands need of the system around them; tests hand in a fixed date.
struct CliServices {
  const Clock& Today;
  // What names the diary's month sections, as for the window.
  SectionFormatRules DateFormats;
  std::string DefaultDiary;  // Zelvo.ini beside this executable, as the window's
  Env& Files;
  std::ostream& Out;
  std::ostream& Err;
};

}  // namespace zelvo::cli
