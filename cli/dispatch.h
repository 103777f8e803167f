#pragma once

#include <QStringList>

#include "cli/cli_services.h"

namespace zelvo::cli {

// Runs one command line (the program's name first, then one Latin-1 character per byte
// of each argument) and returns the exit status: 0 when done, 1 when the diary cannot be
// read or written, 2 for bad input, when nothing is written.
int RunZelvoCli(const QStringList& arguments, const CliServices& services);

}  // namespace zelvo::cli
