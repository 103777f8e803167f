#pragma once

#include <string>
#include <vector>

#include "core/date.h"
#include "core/short_date.h"
#include "platform/env.h"

namespace zelvo::testing {

inline const ShortDateFormat kJapaneseDates{"yyyy/mm/dd", "/"};

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

// One run of zelvo-cli's commands in this process, on a fixed date, with diary as the
// file beside the program, under a locale whose short date is format. arguments follow
// the program's name.
CliResult RunCli(const std::vector<std::string>& arguments, const TDate& today,
                 const std::string& diary, const ShortDateFormat& format = kJapaneseDates,
                 Env& files = PosixEnv());

// A command line that saves, and the diary kDiary (cli_diary.h) becomes by it.
struct SaveCase {
  std::vector<std::string> arguments;
  std::string after;
};

// Runs each case on kToday on a fresh copy of kDiary and expects it to succeed and to
// leave its file.
void ExpectSaves(const std::vector<SaveCase>& cases);

}  // namespace zelvo::testing
