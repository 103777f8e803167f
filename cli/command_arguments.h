#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace zelvo::cli {

// Arguments travel through Qt as Latin-1, one character per byte, so that a file name
// or a bad argument comes back byte for byte whatever its encoding.
inline std::string Bytes(const QString& argument) { return argument.toLatin1().toStdString(); }

// A command's arguments, parsed and checked against what the command takes.
struct CommandArguments {
  bool IsSet(const QString& option) const { return options.count(option) != 0; }
  QString Value(const QString& option) const {
    const auto it = options.find(option);
    return it == options.end() || it->second.isEmpty() ? QString() : it->second.constFirst();
  }
  // Both values of an option that takes two.
  QStringList Values(const QString& option) const {
    const auto it = options.find(option);
    return it == options.end() ? QStringList() : it->second;
  }

  QStringList positional;
  std::map<QString, QStringList> options;  // by the option's long name; a switch holds ""
  std::string diary;                       // the diary file's full path
  bool diary_given = false;                // named by --diary, not the one beside the program
  bool help = false;                       // --help: nothing else was checked
};

}  // namespace zelvo::cli
