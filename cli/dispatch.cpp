/*
 * Takes a command line from its arguments to an exit status. RunZelvoCli sets the messages'
 * language, builds the commands and the parser, and runs Dispatch inside RunSayingFailure, which
 * turns diary and call log errors into status 1. Dispatch settles help and version itself, then
 * finds the command, parses its arguments and runs it. A UsageError passes through to RunZelvoCli,
 * which prints the usage of the command if one was found, else the program's, and returns 2.
 */
#include "cli/dispatch.h"

#include <QCommandLineParser>
#include <memory>
#include <optional>
#include <vector>

#include "cli/add.h"
#include "cli/cli_text.h"
#include "cli/command_line.h"
#include "cli/diary_reason.h"
#include "cli/export.h"
#include "cli/failure_lines.h"
#include "cli/history.h"
#include "cli/import.h"
#include "cli/messages_language.h"
#include "cli/plan.h"
#include "cli/set.h"
#include "cli/settings.h"
#include "cli/show.h"
#include "cli/usage_error.h"
#include "core/ini_file.h"

namespace zelvo::cli {
namespace {

using Commands = std::vector<std::unique_ptr<Command>>;

// The order here is the order of the list in the help text.
Commands AllCommands() {
  Commands commands;
  commands.push_back(std::make_unique<Show>());
  commands.push_back(std::make_unique<Add>());
  commands.push_back(std::make_unique<Set>());
  commands.push_back(std::make_unique<Export>());
  commands.push_back(std::make_unique<History>());
  commands.push_back(std::make_unique<PlanCommand>());
  commands.push_back(std::make_unique<Settings>());
  commands.push_back(std::make_unique<Import>());
  return commands;
}

// Matches the whole name, case included. The pointer belongs to commands and is good while that
// vector lives; null means no such command.
const Command* Find(const Commands& commands, const QString& name) {
  for (const auto& command : commands) {
    if (command->name == name) return command.get();
  }
  return nullptr;
}

// Built anew at each call, so its text is translated in the language set by then; the parser finds
// the option by its names.
QCommandLineOption VersionOption() { return {{"v", "version"}, CliText::tr("Shows the version.")}; }

// Options before the command's name are the program's; everything from the name on is
// the command's.
void Configure(QCommandLineParser& parser, const Commands& commands) {
  QString description =
      CliText::tr(
          "The Zelvo diary of telephone-call minutes, from the command line. It reads\n"
          "and writes the same diary as the window.") +
      "\n\n" + CliText::tr("Commands:") + "\n";
  // Names are padded to ten columns, so "settings" gets two spaces after it; a name of ten letters
  // or more would run into its description.
  for (const auto& command : commands) {
    description += "  " + command->name.leftJustified(10) + command->description + "\n";
  }
  description += "  " + QString("help").leftJustified(10) +
                 CliText::tr("Shows this help, or with a command's name what it takes.") + "\n";
  description +=
      "\n" + CliText::tr("Run '%1 help COMMAND' for what a command takes.").arg(kProgram);
  parser.setApplicationDescription(description);
  // Without this mode the parser would take a command's options for its own: in "export --format
  // json" it would refuse --format as unknown. With it, all three words come out as positional
  // arguments.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  parser.addPositionalArgument(
      "command", CliText::tr("show, add, set, export, history, import, plan, settings or help."),
      "COMMAND [ARGUMENTS]");
  parser.addOption(DiaryOption());
  parser.addOption(HelpOption());
  parser.addOption(VersionOption());
}

QString ProgramUsage(const QCommandLineParser& parser) {
  const QString help = HelpText(parser, kProgram);
  // Keeps just the first line of the help text and points to the full help for the rest.
  return help.left(help.indexOf('\n')) + "\n" +
         CliText::tr("Run '%1 help' for the commands.").arg(kProgram);
}

// help [COMMAND]: the same as --help, before or after the command's name.
void Help(const QStringList& rest, const CliServices& services, const QCommandLineParser& parser,
          const Commands& commands) {
  if (rest.isEmpty()) {
    services.Out << HelpText(parser, kProgram).toStdString();
    return;
  }
  const Command* command = Find(commands, rest[0]);
  if (command == nullptr) {
    throw UsageError(Fill(CliText::tr("unknown command '%1'"), {Bytes(rest[0])}));
  }
  if (rest.size() > 1) {
    throw UsageError(Fill(CliText::tr("unexpected argument '%1'"), {Bytes(rest[1])}));
  }
  services.Out << CommandHelp(*command).toStdString();
}

// Runs the command line; the command it names, once known, goes to *command. Returns the
// command's own status.
int Dispatch(const QStringList& arguments, const CliServices& services, QCommandLineParser& parser,
             const Commands& commands, const Command*& command) {
  // parse() reports a bad option by returning false, where process() would print and exit by
  // itself.
  if (!parser.parse(arguments)) throw UsageError(ParseErrorText(parser, arguments));
  QStringList rest = parser.positionalArguments();
  // With no command, --help wins over --version when both are given.
  if (rest.isEmpty()) {
    if (parser.isSet(HelpOption())) {
      services.Out << HelpText(parser, kProgram).toStdString();
    } else if (parser.isSet(VersionOption())) {
      services.Out << kProgram << " " << ZELVO_VERSION << "\n";
    } else {
      throw UsageError(Fill(CliText::tr("no command given")));
    }
    return 0;
  }
  if (parser.isSet(VersionOption())) {
    throw UsageError(Fill(CliText::tr("--version takes no command")));
  }
  // value() gives the last of several values, so a repeated --diary would drop the earlier path
  // without a word.
  if (parser.values(DiaryOption()).size() > 1) {
    throw UsageError(Fill(CliText::tr("%1 is given more than once"), {"--diary"}));
  }
  const QString name = rest.takeFirst();
  // help is not in the list of commands, so it is handled before Find. The command pointer stays
  // null, and an error here shows the program's usage.
  if (name == "help") {
    Help(rest, services, parser, commands);
    return 0;
  }
  // Set before the command's arguments are parsed, so that an error in them is answered with this
  // command's usage.
  command = Find(commands, name);
  if (command == nullptr) {
    throw UsageError(Fill(CliText::tr("unknown command '%1'"), {Bytes(name)}));
  }
  // A --help before the command's name is handed on as if it came after it, so both spellings take
  // the same path through ParseCommandArguments.
  if (parser.isSet(HelpOption())) rest.prepend("--help");
  const std::optional<QString> diary =
      parser.isSet(DiaryOption()) ? std::optional(parser.value(DiaryOption())) : std::nullopt;
  const CommandArguments parsed =
      ParseCommandArguments(*command, rest, diary, services.DefaultDiary);
  if (parsed.help) {
    services.Out << CommandHelp(*command).toStdString();
    return 0;
  }
  return command->RunWithStatus(parsed, services);
}

// 0 once everything written to Out has gone out; else 1, saying why.
int CheckOut(const CliServices& services) {
  // Output may still sit in the stream's buffer, and a full disk or a closed pipe may show up only
  // at the flush, so the stream's state is looked at after it.
  services.Out.flush();
  if (services.Out) return 0;
  const std::error_code reason = services.OutFailure();
  services.Err << kProgram << ": "
               << (reason ? Fill(CliText::tr("cannot write the output: %1"), {ReasonText(reason)})
                          : Fill(CliText::tr("cannot write the output")))
               << "\n";
  return 1;
}

}  // namespace

int RunZelvoCli(const QStringList& arguments, const CliServices& services) {
  // Has to come before the commands and the parser, whose constructors and setup translate their
  // texts at once.
  const MessagesLanguage language(services.MessagesLocale);
  const Commands commands = AllCommands();
  QCommandLineParser parser;
  Configure(parser, commands);
  // Declared outside the try, so the handler below can tell whether a command was found before the
  // error.
  const Command* command = nullptr;
  try {
    int status = 0;
    // False means the failure has already been told on stderr, so all that is left is the status.
    if (!RunSayingFailure(
            services, [&] { status = Dispatch(arguments, services, parser, commands, command); })) {
      return 1;
    }
    const int out = CheckOut(services);
    // Output that could not be written outranks the command's own status, so a script never sees 0
    // for a cut-off listing.
    return out != 0 ? out : status;
  } catch (const UsageError& error) {
    const QString usage = command ? CommandUsage(*command) : ProgramUsage(parser);
    services.Err << kProgram << ": " << error.what() << "\n" << usage.toStdString() << "\n";
    return 2;
  }
}

}  // namespace zelvo::cli
