/*
 * Checks the arguments after a command's name against what its Command declares, and words the
 * help and the complaints. The list first loses its two-valued options to WithoutPairs, is put in
 * order by OptionsFirst, and only then reaches QCommandLineParser; repeats and the number of
 * positional arguments are checked on what Qt found. Bad input leaves as a UsageError. The help
 * comes from a parser set up by the same Configure, so it lists the options that parsing knows.
 */
#include "cli/command_line.h"

#include <filesystem>

#include "cli/cli_text.h"
#include "cli/usage_error.h"

namespace zelvo::cli {
namespace {

// The order of the lists is the order on the usage line. Qt uses positional arguments for the help
// only and does not enforce their number, which ParseCommandArguments does.
void Configure(QCommandLineParser& parser, const Command& command) {
  parser.setApplicationDescription(command.description);
  for (const CommandLineArgument& argument : command.positionalArguments) {
    parser.addPositionalArgument(argument.name, argument.description);
  }
  for (const CommandLineArgument& argument : command.optionalArguments) {
    parser.addPositionalArgument(argument.name, argument.description, "[" + argument.name + "]");
  }
  for (const QCommandLineOption& option : command.options) parser.addOption(option);
  parser.addOption(DiaryOption());
  parser.addOption(HelpOption());
}

// A minus sign and digits only: "-5" is one, while "-", "-5m" and "-1.5" are not.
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
  // QCommandLineParser::parse takes the first entry for the program's name and skips it.
  QStringList leading{kProgram};
  QStringList trailing;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--") {
      // What follows the user's own "--" is positional even when it starts with a dash. That "--"
      // is dropped, as one is added at the end.
      trailing += arguments.mid(i + 1);
      break;
    }
    // A lone "-" counts as an ordinary argument too.
    if (argument.size() < 2 || argument[0] != '-' || IsNegativeNumber(argument)) {
      trailing << argument;
      continue;
    }
    leading << argument;
    // "--day=3" does not match here, since it already holds its value, so the argument after it is
    // left alone.
    if (TakesNextArgument(argument, options)) {
      // Qt would take the "--" that follows as the value.
      if (i + 1 == arguments.size()) {
        throw UsageError(Fill(CliText::tr("%1 needs a value"), {Bytes(argument)}));
      }
      // Taken whatever it looks like, so "--day -5" keeps -5 as the value of --day.
      leading << arguments[++i];
    }
  }
  // For example "-5 --day 3 note" becomes "zelvo-cli --day 3 -- -5 note".
  return leading + QStringList{"--"} + trailing;
}

// Takes each option of the command that takes two values out of the arguments, before
// Qt, which knows of one value only, sees them; its values go to *pairs.
QStringList WithoutPairs(const Command& command, const QStringList& arguments,
                         std::map<QString, QStringList>& pairs) {
  QStringList rest;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--") {
      // The "--" is kept, because OptionsFirst still has to see where the options end.
      rest += arguments.mid(i);
      break;
    }
    const QString name = argument.startsWith("--") ? argument.mid(2) : QString();
    if (!command.pairedOptions.contains(name)) {
      rest << argument;
      continue;
    }
    // Repeats must be caught here: Qt never sees these options, so TimesGiven cannot count them.
    if (pairs.count(name) != 0) {
      throw UsageError(Fill(CliText::tr("%1 is given more than once"), {Bytes(argument)}));
    }
    // Both values must exist: with three arguments, the option can only be the first.
    if (i + 2 >= arguments.size()) {
      throw UsageError(Fill(CliText::tr("%1 needs two values"), {Bytes(argument)}));
    }
    pairs[name] = QStringList{arguments[i + 1], arguments[i + 2]};
    i += 2;
  }
  return rest;
}

// Qt lists a name for each time an option was given, in the form used, so "-q --quiet" counts as 2
// whichever name is looked for.
qsizetype TimesGiven(const QCommandLineParser& parser, const QCommandLineOption& option) {
  qsizetype times = 0;
  for (const QString& name : parser.optionNames()) times += option.names().contains(name);
  return times;
}

// Relies on the long name standing last in an option's names, as in {"q", "quiet"}. The keys of
// CommandArguments::options rely on the same order.
QString LongName(const QCommandLineOption& option) { return "--" + option.names().constLast(); }

// Messages name the diary by its full path, as the window's do.
std::string DiaryPathOf(const QString& value) {
  const std::string path = Bytes(value);
  if (path.empty()) throw UsageError(Fill(CliText::tr("--diary needs a file name")));
  // A relative name is resolved against the current directory.
  return std::filesystem::absolute(path).string();
}

}  // namespace

// Built at each call, like the two below, so that its text is in the language installed by then.
QCommandLineOption HelpOption() { return {{"h", "help"}, CliText::tr("Shows this help.")}; }

// The value name "PATH" is also what tells TakesNextArgument that an argument follows.
QCommandLineOption DiaryOption() {
  return {"diary", CliText::tr("Uses the diary file PATH instead of Zelvo.ini beside the program."),
          "PATH"};
}

QCommandLineOption QuietOption() {
  return {{"q", "quiet"}, CliText::tr("Prints nothing when done, for hooks and scripts.")};
}

// Expects the arguments as the user gave them, before any reordering, and reports only the first
// unknown option.
std::string ParseErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    // Qt gives the name without its dashes; the user wants it as typed.
    const QString& name = unknown.constFirst();
    // One dash is assumed for a one-letter name, then corrected if the arguments show it typed
    // with two, as in "--x" or "--x=1".
    QString typed = (name.size() == 1 ? "-" : "--") + name;
    for (const QString& argument : arguments) {
      if (argument == "--" + name || argument.startsWith("--" + name + "=")) typed = "--" + name;
    }
    return Fill(CliText::tr("unknown option '%1'"), {Bytes(typed)});
  }
  // Qt's other complaint, a value missing or unexpected, in the style of the others.
  QString text = parser.errorText();
  if (text.endsWith('.')) text.chop(1);
  if (!text.isEmpty()) text[0] = text[0].toLower();
  return Bytes(text);
}

// Replaces what stands between "Usage: " and " [options]". If Qt's text does not have that form,
// it is returned unchanged.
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
  // The usage line ends at the first line break of the help.
  return help.left(help.indexOf('\n')) + "\n" +
         CliText::tr("Run '%1 help %2' for more.").arg(kProgram, command.name);
}

CommandArguments ParseCommandArguments(const Command& command, const QStringList& arguments,
                                       const std::optional<QString>& diary_before,
                                       const std::string& default_diary) {
  QCommandLineParser parser;
  Configure(parser, command);
  const QList<QCommandLineOption> options =
      command.options + QList<QCommandLineOption>{DiaryOption(), HelpOption()};
  CommandArguments result;
  // Pairs go straight into result.options, and the rest goes on to Qt.
  const QStringList single = WithoutPairs(command, arguments, result.options);
  if (!parser.parse(OptionsFirst(single, options))) {
    throw UsageError(ParseErrorText(parser, arguments));
  }
  // Comes before the checks below, so --help works without the required arguments. Errors found by
  // WithoutPairs or by Qt's parsing are still raised first.
  if (parser.isSet(HelpOption())) {
    result.help = true;
    return result;
  }
  for (const QCommandLineOption& option : options) {
    // A --diary before the command's name counts as one use, so another after it makes 2 and is
    // refused.
    const bool before = diary_before && option.names() == DiaryOption().names();
    if (TimesGiven(parser, option) + before > 1) {
      throw UsageError(Fill(CliText::tr("%1 is given more than once"), {Bytes(LongName(option))}));
    }
  }
  result.positional = parser.positionalArguments();
  const qsizetype wanted = command.positionalArguments.size();
  // The number given is also the index of the first one missing: with one of two given, the
  // message names the second.
  if (result.positional.size() < wanted) {
    throw UsageError(Fill(
        CliText::tr("%1 needs %2"),
        {Bytes(command.name), Bytes(command.positionalArguments[result.positional.size()].name)}));
  }
  const qsizetype most = wanted + command.optionalArguments.size();
  if (result.positional.size() > most) {
    // The index most is that of the first argument beyond those the command takes.
    throw UsageError(
        Fill(CliText::tr("unexpected argument '%1'"), {Bytes(result.positional[most])}));
  }
  for (const QCommandLineOption& option : command.options) {
    const QString name = option.names().constLast();
    // Paired options are already stored with both values, which this must not overwrite with a
    // single one.
    if (parser.isSet(option) && !command.pairedOptions.contains(name)) {
      result.options[name] = QStringList{parser.value(option)};
    }
  }
  // At most one of the two is present here, as the check for repeats has refused both together.
  const std::optional<QString> diary =
      parser.isSet(DiaryOption()) ? std::optional(parser.value(DiaryOption())) : diary_before;
  // Only a diary named by the user is checked and made absolute; default_diary is used as passed
  // in.
  result.diary = diary ? DiaryPathOf(*diary) : default_diary;
  result.diary_given = diary.has_value();
  return result;
}

}  // namespace zelvo::cli
