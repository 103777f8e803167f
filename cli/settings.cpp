/*
 * Shows or changes the history setting: without words it prints a line such as history=on, and
 * otherwise it needs exactly two words, checked before the diary is opened.
 */
#include "cli/settings.h"

#include "cli/cli_text.h"
#include "cli/command_arguments.h"
#include "cli/missing_diary.h"
#include "cli/usage_error.h"
#include "core/history.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {

Settings::Settings() {
  name = "settings";
  description = CliText::tr("Shows or changes the diary's settings.");
  optionalArguments = {
      {"SETTING", CliText::tr("history: whether a save keeps the days of the months that leave "
                              "the window.")},
      {"VALUE", CliText::tr("on or off.")}};
}

void Settings::Run(const CommandArguments& arguments, const CliServices& services) const {
  const QStringList& words = arguments.positional;
  if (words.isEmpty()) {
    // Only showing gives this notice; a change goes straight to the update.
    SayIfMissing(services, arguments);
    ProfileIniFile diary(services.Files, arguments.diary);
    services.Out << "history=" << (KeepsHistory(diary) ? "on" : "off") << "\n";
    return;
  }
  // The count is tested first, so that words[0] and words[1] exist when they are read. The
  // comparison is exact: "history" alone or "history On" is refused.
  if (words.size() != 2 || words[0] != "history" || (words[1] != "on" && words[1] != "off")) {
    throw UsageError(Fill(CliText::tr("settings takes 'history on' or 'history off', not '%1'"),
                          {Bytes(words.join(' '))}));
  }
  const bool keep = words[1] == "on";
  // Under the diary's lock, as a save: another save in between loses nothing.
  ProfileIniFile diary(services.Files, arguments.diary);
  diary.Update([keep](IniFile& file) { SetKeepsHistory(file, keep); });
}

}  // namespace zelvo::cli
