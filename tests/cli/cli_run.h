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

// What a run takes from the user's locale beside the short date: the messages'
// language (LC_MESSAGES) and the week's first day (LC_TIME), 1 for Monday to 7 for
// Sunday.
struct CliLocale {
  std::string messages = "C";
  int first_day_of_week = 7;
};
inline const CliLocale kJapanese{"ja_JP.UTF-8", 7};
inline const CliLocale kGerman{"de_DE.UTF-8", 1};

// One run of zelvo-cli's commands in this process, on a fixed date, with diary as the
// file beside the program, under a locale whose short date is format. arguments follow
// the program's name.
CliResult RunCli(const std::vector<std::string>& arguments, const TDate& today,
                 const std::string& diary, const ShortDateFormat& format = kJapaneseDates,
                 Env& files = PosixEnv(), const CliLocale& locale = {});
// The same under another locale's messages and weeks.
inline CliResult RunCliUnder(const CliLocale& locale, const std::vector<std::string>& arguments,
                             const TDate& today, const std::string& diary) {
  return RunCli(arguments, today, diary, kJapaneseDates, PosixEnv(), locale);
}

// A command line that saves, and the diary kDiary (cli_diary.h) becomes by it.
struct SaveCase {
  std::vector<std::string> arguments;
  std::string after;
};

// Runs each case on kToday on a fresh copy of kDiary and expects it to succeed and to
// leave its file.
void ExpectSaves(const std::vector<SaveCase>& cases);

}  // namespace zelvo::testing
