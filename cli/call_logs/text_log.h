#pragma once

#include <string>

#include "platform/env.h"

namespace zelvo::cli {

// The whole text of a call log kept as a text file. Raises CallLogError kMissing when
// there is no file, kUnreadable when the system refuses to read it.
std::string ReadLogText(const std::string& path, Env& files);

}  // namespace zelvo::cli
