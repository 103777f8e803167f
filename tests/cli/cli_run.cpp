/*
 * Runs the command line tool inside the test process, with a fixed clock, a chosen locale and
 * string streams in place of the real output. ExpectSaves builds on RunCli to compare the diary
 * left by each command.
 */
#include "cli_run.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <sstream>

#include "cli/dispatch.h"
#include "cli_diary.h"
#include "platform/env.h"
#include "platform/locale_date_format.h"
#include "support/temp_dir.h"

namespace zelvo::testing {

CliResult RunCli(const std::vector<std::string>& arguments, const TDate& today,
                 const std::string& diary, const ShortDateFormat& format, Env& files,
                 const CliLocale& locale) {
  QStringList line{"zelvo-cli"};
  // Latin-1 turns each byte into one character, so UTF-8 words and a stray byte such as 0xff reach
  // the program without loss.
  for (const std::string& argument : arguments) line << QString::fromLatin1(argument);
  const FixedClock clock(today);
  std::ostringstream out;
  std::ostringstream err;
  CliResult result;
  result.status = cli::RunZelvoCli(line, cli::CliServices{clock,
                                                          {"", format, EveryLocalesShortDateFormat},
                                                          diary,
                                                          files,
                                                          out,
                                                          err,
                                                          locale.messages,
                                                          locale.first_day_of_week});
  result.out = out.str();
  result.err = err.str();
  return result;
}

// The checks don't stop the loop, so one failing case still lets the later ones run, each in its
// own directory.
void ExpectSaves(const std::vector<SaveCase>& cases) {
  for (const SaveCase& c : cases) {
    TempDir dir;
    WriteBytes(dir / "Zelvo.ini", kDiary);
    const CliResult result = RunCli(c.arguments, kToday, dir / "Zelvo.ini");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(dir / "Zelvo.ini"), c.after) << ::testing::PrintToString(c.arguments);
  }
}

}  // namespace zelvo::testing
