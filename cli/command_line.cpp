#include "cli/command_line.h"

#include <filesystem>

#include "cli/usage_error.h"

namespace zelvo::cli {
namespace {

void Configure(QCommandLineParser& parser, const Command& command) {
  parser.setApplicationDescription(command.description);
  for (const CommandLineArgument& argument : command.positionalArguments) {
    parser.addPositionalArgument(argument.name, argument.description);
  }
  for (const QCommandLineOption& option : command.options) parser.addOption(option);
  parser.addOption(DiaryOption());
  parser.addOption(HelpOption());
}

bool IsNegativeNumber(const QString& argument) {
  if (argument.size() < 2 || argument[0] != '-') return false;
  for (qsizetype i = 1; i < argument.size(); ++i) {
    if (argument[i] < '0' || argument[i] > '9') return false;
  }
  return true;
}

// True for "--day" when --day takes a value, which is then the next argument.
bool TakesNextArgument(const QString& argument, const QList<QCommandLineOption>& options) {
  for (const QCommandLineOption& option : options) {
    if (option.valueName().isEmpty()) continue;
    for (const QString& name : option.names()) {
      if (argument == (name.size() == 1 ? "-" : "--") + name) return true;
    }
  }
  return false;
}

// QCommandLineParser reads "-5" as an option, yet minutes may be negative. So the
// options go first, and every other argument, in its order, after a "--" that ends them.
QStringList OptionsFirst(const QStringList& arguments, const QList<QCommandLineOption>& options) {
  QStringList leading{kProgram};
  QStringList trailing;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--") {
      trailing += arguments.mid(i + 1);
      break;
    }
    if (argument.size() < 2 || argument[0] != '-' || IsNegativeNumber(argument)) {
      trailing << argument;
      continue;
    }
    leading << argument;
    if (TakesNextArgument(argument, options)) {
      // Qt would take the "--" that follows as the value.
      if (i + 1 == arguments.size())
        throw UsageError("Missing value after '" + Bytes(argument) + "'.");
      leading << arguments[++i];
    }
  }
  return leading + QStringList{"--"} + trailing;
}

qsizetype TimesGiven(const QCommandLineParser& parser, const QCommandLineOption& option) {
  qsizetype times = 0;
  for (const QString& name : parser.optionNames()) times += option.names().contains(name);
  return times;
}

QString LongName(const QCommandLineOption& option) { return "--" + option.names().constLast(); }

// Messages name the diary by its full path, as the window's do.
std::string DiaryPathOf(const QString& value) {
  const std::string path = Bytes(value);
  if (path.empty()) throw UsageError("--diary needs a file name");
  return std::filesystem::absolute(path).string();
}

}  // namespace

QCommandLineOption HelpOption() { return {{"h", "help"}, "Shows this help."}; }

QCommandLineOption DiaryOption() {
  return {"diary", "Uses the diary file PATH instead of Zelvo.ini beside the program.", "PATH"};
}

QString HelpText(const QCommandLineParser& parser, const QString& program) {
  QString text = parser.helpText();
  const QString prefix = "Usage: ";
  const qsizetype end = text.indexOf(" [options]");
  if (text.startsWith(prefix) && end > 0) text.replace(prefix.size(), end - prefix.size(), program);
  return text;
}

QString CommandHelp(const Command& command) {
  QCommandLineParser parser;
  Configure(parser, command);
  return HelpText(parser, QString(kProgram) + " " + command.name);
}

QString CommandUsage(const Command& command) {
  const QString help = CommandHelp(command);
  return help.left(help.indexOf('\n')) + "\nRun '" + kProgram + " " + command.name +
         " --help' for more.";
}

CommandArguments ParseCommandArguments(const Command& command, const QStringList& arguments,
                                       const std::optional<QString>& diary_before,
                                       const std::string& default_diary) {
  QCommandLineParser parser;
  Configure(parser, command);
  const QList<QCommandLineOption> options =
      command.options + QList<QCommandLineOption>{DiaryOption(), HelpOption()};
  if (!parser.parse(OptionsFirst(arguments, options))) {
    throw UsageError(Bytes(parser.errorText()));
  }
  CommandArguments result;
  if (parser.isSet(HelpOption())) {
    result.help = true;
    return result;
  }
  for (const QCommandLineOption& option : options) {
    const bool before = diary_before && option.names() == DiaryOption().names();
    if (TimesGiven(parser, option) + before > 1) {
      throw UsageError(Bytes(LongName(option)) + " is given more than once");
    }
  }
  result.positional = parser.positionalArguments();
  const qsizetype wanted = command.positionalArguments.size();
  if (result.positional.size() < wanted) {
    throw UsageError(Bytes(command.name) + " needs " +
                     Bytes(command.positionalArguments[result.positional.size()].name));
  }
  if (result.positional.size() > wanted) {
    throw UsageError("unexpected argument '" + Bytes(result.positional[wanted]) + "'");
  }
  for (const QCommandLineOption& option : command.options) {
    if (parser.isSet(option)) result.options[option.names().constFirst()] = parser.value(option);
  }
  const std::optional<QString> diary =
      parser.isSet(DiaryOption()) ? std::optional(parser.value(DiaryOption())) : diary_before;
  result.diary = diary ? DiaryPathOf(*diary) : default_diary;
  return result;
}

}  // namespace zelvo::cli
