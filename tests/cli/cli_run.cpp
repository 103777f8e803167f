#include "cli_run.h"

#include <QString>
#include <QStringList>
#include <sstream>

#include "cli/dispatch.h"
#include "platform/env.h"

namespace zelvo::testing {

CliResult RunCli(const std::vector<std::string>& arguments, const TDate& today,
                 const std::string& diary, const ShortDateFormat& format) {
  QStringList line{"zelvo-cli"};
  for (const std::string& argument : arguments) line << QString::fromLatin1(argument);
  const FixedClock clock(today);
  std::ostringstream out;
  std::ostringstream err;
  CliResult result;
  result.status =
      cli::RunZelvoCli(line, cli::CliServices{clock, format, diary, PosixEnv(), out, err});
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace zelvo::testing
