#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <system_error>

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
  // The locale of the messages (LC_MESSAGES): English unless it is a Japanese one.
  std::string MessagesLocale;
  // Of the weeks show lays out (from LC_TIME): 1 for Monday to 7 for Sunday.
  int FirstDayOfWeek = 7;
  // Why writing to Out failed, once it has.
  std::function<std::error_code()> OutFailure = [] { return std::error_code(); };
  // Shows a warning of the calling plan on the desktop, if it has a place for one.
  std::function<void(const std::string& warning)> NotifyDesktop = [](const std::string&) {};
};

}  // namespace zelvo::cli
