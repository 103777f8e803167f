#include "cli/dispatch.h"

#include <QCommandLineParser>
#include <memory>
#include <optional>
#include <vector>

#include "cli/add.h"
#include "cli/command_line.h"
#include "cli/export.h"
#include "cli/set.h"
#include "cli/show.h"
#include "cli/usage_error.h"
#include "core/ini_file.h"

namespace zelvo::cli {
namespace {

using Commands = std::vector<std::unique_ptr<Command>>;

Commands AllCommands() {
  Commands commands;
  commands.push_back(std::make_unique<Show>());
  commands.push_back(std::make_unique<Add>());
  commands.push_back(std::make_unique<Set>());
  commands.push_back(std::make_unique<Export>());
  return commands;
}

const Command* Find(const Commands& commands, const QString& name) {
  for (const auto& command : commands) {
    if (command->name == name) return command.get();
  }
  return nullptr;
}

QCommandLineOption VersionOption() { return {{"v", "version"}, "Shows the version."}; }

// Options before the command's name are the program's; everything from the name on is
// the command's.
void Configure(QCommandLineParser& parser, const Commands& commands) {
  QString description =
      "The Zelvo diary of telephone-call minutes, from the command line. It reads and\n"
      "writes the same diary as the window.\n\nCommands:\n";
  for (const auto& command : commands) {
    description += "  " + command->name.leftJustified(8) + command->description + "\n";
  }
  description += "\nRun 'zelvo-cli COMMAND --help' for what a command takes.";
  parser.setApplicationDescription(description);
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  parser.addPositionalArgument("command", "show, add, set or export.", "COMMAND [ARGUMENTS]");
  parser.addOption(DiaryOption());
  parser.addOption(HelpOption());
  parser.addOption(VersionOption());
}

QString ProgramUsage(const QCommandLineParser& parser) {
  const QString help = HelpText(parser, kProgram);
  return help.left(help.indexOf('\n')) + "\nRun '" + kProgram + " --help' for the commands.";
}

// Runs the command line; the command it names, once known, goes to *command.
void Dispatch(const QStringList& arguments, const CliServices& services, QCommandLineParser& parser,
              const Commands& commands, const Command*& command) {
  if (!parser.parse(arguments)) throw UsageError(Bytes(parser.errorText()));
  QStringList rest = parser.positionalArguments();
  if (rest.isEmpty()) {
    if (parser.isSet(HelpOption())) {
      services.Out << HelpText(parser, kProgram).toStdString();
    } else if (parser.isSet(VersionOption())) {
      services.Out << kProgram << " " << ZELVO_VERSION << "\n";
    } else {
      throw UsageError("no command given");
    }
    return;
  }
  if (parser.isSet(VersionOption())) throw UsageError("--version takes no command");
  if (parser.values(DiaryOption()).size() > 1) throw UsageError("--diary is given more than once");
  const QString name = rest.takeFirst();
  command = Find(commands, name);
  if (command == nullptr) throw UsageError("unknown command '" + Bytes(name) + "'");
  if (parser.isSet(HelpOption())) rest.prepend("--help");
  const std::optional<QString> diary =
      parser.isSet(DiaryOption()) ? std::optional(parser.value(DiaryOption())) : std::nullopt;
  const CommandArguments parsed =
      ParseCommandArguments(*command, rest, diary, services.DefaultDiary);
  if (parsed.help) {
    services.Out << CommandHelp(*command).toStdString();
    return;
  }
  command->Run(parsed, services);
}

}  // namespace

int RunZelvoCli(const QStringList& arguments, const CliServices& services) {
  const Commands commands = AllCommands();
  QCommandLineParser parser;
  Configure(parser, commands);
  const Command* command = nullptr;
  try {
    Dispatch(arguments, services, parser, commands, command);
    return 0;
  } catch (const UsageError& error) {
    const QString usage = command ? CommandUsage(*command) : ProgramUsage(parser);
    services.Err << kProgram << ": " << error.what() << "\n" << usage.toStdString() << "\n";
    return 2;
  } catch (const DiaryReadError& error) {
    services.Err << error.what() << "\n";
    return 1;
  } catch (const DiaryWriteError& error) {
    services.Err << error.what() << "\n";
    return 1;
  }
}

}  // namespace zelvo::cli
