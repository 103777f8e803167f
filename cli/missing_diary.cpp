/*
 * Prints a warning and lets the command go on; the folder is looked up only once the file itself
 * is not found, to choose between the two texts.
 */
#include "cli/missing_diary.h"

#include "cli/cli_text.h"
#include "cli/command_line.h"
#include "platform/file_path.h"

namespace zelvo::cli {

void SayIfMissing(const CliServices& services, const CommandArguments& arguments) {
  if (!arguments.diary_given || services.Files.Stat(arguments.diary)) return;
  const bool folder = services.Files.Stat(DirectoryOf(arguments.diary)).has_value();
  services.Err << kProgram << ": "
               << Fill(folder ? CliText::tr("there is no diary %1; it reads as empty")
                              : CliText::tr("there is no diary %1, nor its folder; it reads as "
                                            "empty"),
                       {arguments.diary})
               << "\n";
}

}  // namespace zelvo::cli
