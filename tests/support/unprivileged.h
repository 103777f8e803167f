#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace zelvo::testing {

// Runs body in a child process, as the user "nobody" when the tests run as root (root
// ignores permission bits), and returns what body returned, or -1 when the child died.
// Nothing of body's state reaches the parent, so it reports through its result.
// groups are the user's further groups in the child.
int RunUnprivileged(const std::function<int()>& body, const std::vector<gid_t>& groups = {});
uid_t NobodyUid();
gid_t NobodyGid();

// body in a child process as this user and group, with no further groups; for root
// only. Its result, or -1 when the child died.
int RunAs(uid_t user, gid_t group, const std::function<int()>& body);

// body in a child process as the current user; its result, or -1 when the child died.
int RunInChild(const std::function<int()>& body);

// RunUnprivileged with dir and its files readable but not writable for the child.
int RunWithoutWriteAccess(const std::string& dir, const std::function<int()>& body);

}  // namespace zelvo::testing
