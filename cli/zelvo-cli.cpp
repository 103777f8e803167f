// zelvo-cli: the diary of telephone-call minutes from the command line, beside the window
// and on the same diary file.
#include <QString>
#include <QStringList>
#include <exception>
#include <iostream>

#include "cli/dispatch.h"
#include "platform/exe_path.h"
#include "platform/section_format_rules.h"
#include "platform/system_clock.h"

int main(int argc, char* argv[]) {
  using namespace zelvo;
  try {
    // Latin-1 keeps every byte: a file name in any encoding names the same file.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLatin1(argv[i]);
    const SystemClock clock;
    return cli::RunZelvoCli(arguments, cli::CliServices{clock, UserSectionFormatRules(),
                                                        ExecutableDirectory() + "Zelvo.ini",
                                                        PosixEnv(), std::cout, std::cerr});
  } catch (const std::exception& error) {
    std::cerr << "zelvo-cli: " << error.what() << "\n";
    return 1;
  }
}
