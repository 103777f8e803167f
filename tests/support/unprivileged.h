#pragma once

#include <functional>
#include <string>

namespace zelvo::testing {

// Runs body in a child process that cannot write into dir: as the user "nobody" when
// the tests run as root (root ignores permission bits), after taking the directory's
// write permission away otherwise. Returns what body returned, or -1 when the child
// died. Nothing of body's state reaches the parent, so it reports through its result.
int RunWithoutWriteAccess(const std::string& dir, const std::function<int()>& body);

}  // namespace zelvo::testing
