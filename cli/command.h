#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include "cli/cli_services.h"
#include "cli/command_arguments.h"

namespace zelvo::cli {

// A positional argument, as the help lists it.
struct CommandLineArgument {
  QString name;
  QString description;
};

// One command of zelvo-cli. Each says what it takes; the entry parses and checks the
// arguments against that before running it.
class Command {
 public:
  virtual ~Command() = default;

  // Raises UsageError for bad input before anything is written, and the diary's own
  // errors (DiaryReadError, DiaryWriteError) when it cannot be read or written.
  virtual void Run(const CommandArguments& arguments, const CliServices& services) const = 0;
  // Run, for a command whose exit status says more than done: 0 unless it says so.
  virtual int RunWithStatus(const CommandArguments& arguments, const CliServices& services) const {
    Run(arguments, services);
    return 0;
  }

  QString name;
  QString description;
  QList<CommandLineArgument> positionalArguments;  // all of them required
  QList<CommandLineArgument> optionalArguments;    // after those, each may be left out
  QList<QCommandLineOption> options;
  // Of the options, those whose value is the next two arguments (--range FIRST LAST).
  QStringList pairedOptions;
};

}  // namespace zelvo::cli
