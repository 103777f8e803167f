#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "cli/command.h"
#include "cli/command_arguments.h"

namespace zelvo::cli {

inline constexpr char kProgram[] = "zelvo-cli";

// Taken by every command, and before the command's name too.
QCommandLineOption HelpOption();
QCommandLineOption DiaryOption();
// Taken by the commands that save, whose line saying what the day now holds it silences.
QCommandLineOption QuietOption();

// What QCommandLineParser found wrong in the arguments, as zelvo-cli's other messages
// say it.
std::string ParseErrorText(const QCommandLineParser& parser, const QStringList& arguments);

// Qt's help text, with the program named as users call it ("zelvo-cli", or
// "zelvo-cli add" for a command) rather than by whatever path started it.
QString HelpText(const QCommandLineParser& parser, const QString& program);
QString CommandHelp(const Command& command);
// The first line of the command's help, and where to find the rest.
QString CommandUsage(const Command& command);

// Parses the arguments after the command's name and checks them against what the
// command takes, raising UsageError. diary_before is the --diary value given before the
// command's name, if any; default_diary the diary when no --diary names one.
CommandArguments ParseCommandArguments(const Command& command, const QStringList& arguments,
                                       const std::optional<QString>& diary_before,
                                       const std::string& default_diary);

}  // namespace zelvo::cli
