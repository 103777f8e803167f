#pragma once

#include <string>
#include <system_error>

#include "core/ini_file.h"

namespace zelvo::cli {

// Why the system refused, in the user's language: the common causes in words of their
// own, such as another save holding the diary's lock, the others as the system says.
std::string ReasonText(std::error_code reason);

// The line for a diary that cannot be read or written: the path and the reason.
std::string DiaryErrorText(const DiaryReadError& error);
std::string DiaryErrorText(const DiaryWriteError& error);

}  // namespace zelvo::cli
