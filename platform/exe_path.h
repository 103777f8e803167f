#pragma once

#include <string>

namespace zelvo {

// The running executable's directory, up to and including its last "/". Taken from
// the process itself, never from the working directory or argv[0].
std::string ExecutableDirectory();

}  // namespace zelvo
