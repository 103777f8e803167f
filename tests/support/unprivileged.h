#pragma once

#include <functional>
#include <string>

namespace zelvo::testing {

// Runs body in a child process, as the user "nobody" when the tests run as root (root
// ignores permission bits), and returns what body returned, or -1 when the child died.
// Nothing of body's state reaches the parent, so it reports through its result.
int RunUnprivileged(const std::function<int()>& body);

// body in a child process as the current user; its result, or -1 when the child died.
int RunInChild(const std::function<int()>& body);

// RunUnprivileged with dir readable but not writable for the child.
int RunWithoutWriteAccess(const std::string& dir, const std::function<int()>& body);

}  // namespace zelvo::testing
